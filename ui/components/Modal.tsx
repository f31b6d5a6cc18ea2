import { useEffect, useRef, type ReactNode, type SyntheticEvent } from 'react';

interface ModalProps {
  label: string;
  onClose: () => void;
  children: ReactNode;
}

/** Closes the dialog an action stands in, as Escape does. */
export function closeDialogOf(event: SyntheticEvent<HTMLElement>): void {
  event.currentTarget.closest('dialog')?.close();
}

/** A modal dialog open while mounted; Escape or a click on the backdrop closes it. */
export function Modal({ label, onClose, children }: ModalProps) {
  const dialog = useRef<HTMLDialogElement>(null);
  useEffect(() => {
    const element = dialog.current;
    if (element && !element.open) element.showModal();
  }, []);
  return (
    <dialog
      ref={dialog}
      className="mark-menu"
      aria-label={label}
      onClose={onClose}
      onClick={(event) => {
        if (event.target === event.currentTarget) event.currentTarget.close();
      }}
    >
      <div className="mark-menu__body">{children}</div>
    </dialog>
  );
}
