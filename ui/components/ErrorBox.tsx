import { AlertTriangle, RotateCw } from 'lucide-react';
import type { ReactNode } from 'react';

interface ErrorBoxProps {
  message: string;
  onRetry?: () => void;
  className?: string;
  /** Said under the message: what else is known about the failure. */
  note?: ReactNode;
  /** Further actions beside the retry. */
  children?: ReactNode;
}

export function ErrorBox({ message, onRetry, className = 'mt-24', note, children }: ErrorBoxProps) {
  return (
    <div role="alert" className={`error-box ${className}`}>
      <AlertTriangle size={20} className="error-box__icon" aria-hidden="true" />
      <div className="error-box__text">
        <p className="error-box__message">{message}</p>
        {note}
      </div>
      {onRetry ? (
        <button type="button" className="btn btn-secondary btn-sm" onClick={onRetry}>
          <RotateCw size={16} aria-hidden="true" />
          Coba lagi
        </button>
      ) : null}
      {children}
    </div>
  );
}
