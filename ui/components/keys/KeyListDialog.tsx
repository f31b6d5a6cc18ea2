import { X } from 'lucide-react';
import { useEffect, useId, useRef, type KeyboardEvent } from 'react';
import type { KeyRow } from './keyTable';
import './keys.css';

export interface KeySection {
  title: string;
  rows: readonly KeyRow[];
}

interface KeyListDialogProps {
  sections: readonly KeySection[];
  onClose: () => void;
}

const FOCUSABLE = 'button, a[href], [tabindex]:not([tabindex="-1"])';

/** Keeps Tab inside the dialog: past the last control it comes back to the first, and the other way. */
function keepTabInside(dialog: HTMLElement, event: KeyboardEvent) {
  const controls = [...dialog.querySelectorAll<HTMLElement>(FOCUSABLE)];
  const first = controls[0];
  const last = controls[controls.length - 1];
  if (!first || !last) return;
  const leaving = event.shiftKey ? document.activeElement === first : document.activeElement === last;
  if (!leaving && dialog.contains(document.activeElement)) return;
  event.preventDefault();
  (event.shiftKey ? last : first).focus();
}

/** The keys of the page on show; Escape, the close button or a click beside it closes it. */
export function KeyListDialog({ sections, onClose }: KeyListDialogProps) {
  const titleId = useId();
  const dialog = useRef<HTMLDivElement>(null);
  const closeButton = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    // Focus goes back where it was, so the user carries on from there.
    const before = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    closeButton.current?.focus();
    return () => {
      if (before?.isConnected) before.focus({ preventScroll: true });
    };
  }, []);

  const onKeyDown = (event: KeyboardEvent<HTMLDivElement>) => {
    if (event.key === 'Escape' || event.key === '?') {
      event.preventDefault();
      onClose();
    } else if (event.key === 'Tab' && dialog.current) {
      keepTabInside(dialog.current, event);
    }
  };

  return (
    <div className="key-list__backdrop" onClick={(event) => event.target === event.currentTarget && onClose()}>
      <div
        ref={dialog}
        role="dialog"
        aria-modal="true"
        aria-labelledby={titleId}
        className="key-list"
        onKeyDown={onKeyDown}
      >
        <div className="key-list__head">
          <h2 id={titleId} className="key-list__title">
            Tombol pintasan
          </h2>
          <button ref={closeButton} type="button" className="key-list__close" aria-label="Tutup" onClick={onClose}>
            <X size={18} aria-hidden="true" />
          </button>
        </div>
        {sections.map((section) => (
          <section key={section.title} className="key-list__section" aria-label={section.title}>
            <h3 className="key-list__section-title">{section.title}</h3>
            <dl className="key-list__rows">
              {section.rows.map((row) => (
                <div key={row.label} className="key-list__row">
                  <dt>
                    {row.keys.map((key) => (
                      <kbd key={key}>{key}</kbd>
                    ))}
                  </dt>
                  <dd>{row.label}</dd>
                </div>
              ))}
            </dl>
          </section>
        ))}
      </div>
    </div>
  );
}
