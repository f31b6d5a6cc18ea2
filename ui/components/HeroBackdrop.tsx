import type { ReactNode } from 'react';
import { usePicturesAllowed } from './usePicturesAllowed';

interface HeroBackdropProps {
  src?: string | null;
  flush?: boolean;
  children: ReactNode;
}

export function HeroBackdrop({ src, flush = true, children }: HeroBackdropProps) {
  const allowed = usePicturesAllowed();
  return (
    <div className={`hero-backdrop${flush ? ' hero-backdrop--flush' : ''}`}>
      {src ? (
        <div className="hero-backdrop__art" aria-hidden="true">
          {allowed && <img src={src} alt="" referrerPolicy="no-referrer" decoding="async" />}
          <div className="hero-backdrop__shade" />
        </div>
      ) : null}
      <div className="hero-backdrop__content">{children}</div>
    </div>
  );
}
