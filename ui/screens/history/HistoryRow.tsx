import { X } from 'lucide-react';
import { useEffect, useRef, useState, type KeyboardEvent, type ReactNode } from 'react';
import { Link, useNavigate } from 'react-router-dom';
import { PosterImage } from '../../components/PosterImage';

export interface HistoryRowProps {
  title: string;
  posterUrl: string | null;
  /** The title's own page. */
  pageHref: string;
  /** "Episode 5 · 2 jam yang lalu" */
  line: string;
  /** Progress or the page reached. */
  children?: ReactNode;
  continueHref: string;
  continueLabel: string;
  continueIcon: ReactNode;
  onRemove: () => void;
}

/**
 * One entry of a history list. The row itself takes focus: Enter continues where the user
 * stopped, Delete asks before removing, so the list works without a pointer.
 */
export function HistoryRow(props: HistoryRowProps) {
  const { title, posterUrl, pageHref, line, children, continueHref, continueLabel, continueIcon, onRemove } = props;
  const navigate = useNavigate();
  const row = useRef<HTMLLIElement>(null);
  const confirmButton = useRef<HTMLButtonElement>(null);
  const [asking, setAsking] = useState(false);

  useEffect(() => {
    if (asking) confirmButton.current?.focus();
  }, [asking]);

  const cancel = () => {
    setAsking(false);
    row.current?.focus();
  };

  const onKeyDown = (event: KeyboardEvent<HTMLLIElement>) => {
    if (event.key === 'Escape' && asking) {
      event.preventDefault();
      cancel();
      return;
    }
    // Keys pressed on the links and buttons inside keep their own meaning.
    if (event.target !== event.currentTarget) return;
    if (event.key === 'Enter') {
      event.preventDefault();
      void navigate(continueHref);
    } else if (event.key === 'Delete') {
      event.preventDefault();
      setAsking(true);
    }
  };

  return (
    <li ref={row} className="panel history-row" tabIndex={0} aria-label={`${title}, ${line}`} onKeyDown={onKeyDown}>
      <Link to={pageHref} tabIndex={-1} aria-hidden="true" className="history-row__poster">
        <PosterImage src={posterUrl} title={title} decorative />
      </Link>
      <div className="history-row__body">
        <Link to={pageHref} className="history-row__title">
          {title}
        </Link>
        <p className="history-row__line">{line}</p>
        {children}
      </div>
      {asking ? (
        <div className="history-row__confirm" role="group" aria-label={`Hapus ${title} dari riwayat?`}>
          <span className="history-row__question">Hapus dari riwayat?</span>
          <button ref={confirmButton} type="button" className="btn btn-danger btn-sm" onClick={onRemove}>
            Hapus
          </button>
          <button type="button" className="btn btn-ghost btn-sm" onClick={cancel}>
            Batal
          </button>
        </div>
      ) : (
        <div className="history-row__actions">
          <Link to={continueHref} className="btn btn-primary btn-sm history-row__continue" aria-label={continueLabel}>
            {continueIcon}
            <span className="history-row__continue-text">Lanjut</span>
          </Link>
          <button
            type="button"
            className="history-row__remove"
            aria-label={`Hapus ${title} dari riwayat`}
            title="Hapus dari riwayat"
            onClick={onRemove}
          >
            <X size={18} aria-hidden="true" />
          </button>
        </div>
      )}
    </li>
  );
}
