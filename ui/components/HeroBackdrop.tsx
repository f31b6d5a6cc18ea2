import type { ReactNode } from 'react';

interface HeroBackdropProps {
  src?: string | null;
  flush?: boolean;
  children: ReactNode;
}

export function HeroBackdrop({ src, flush = true, children }: HeroBackdropProps) {
  return (
    <div className={`hero-backdrop${flush ? ' hero-backdrop--flush' : ''}`}>
      {src ? (
        <div className="hero-backdrop__art" aria-hidden="true">
          <img src={src} alt="" referrerPolicy="no-referrer" decoding="async" />
          <div className="hero-backdrop__shade" />
        </div>
      ) : null}
      <div className="hero-backdrop__content">{children}</div>
    </div>
  );
}
