import type { ReactNode } from 'react';
import { MISSING_COMPONENT_TEXT } from './messages';
import './player.css';

/** The 16:9 black stage both players and their messages sit in. */
export function PlayerBox({ children }: { children: ReactNode }) {
  return <div className="player-box">{children}</div>;
}

/** A short line in the stage in place of a player. */
export function PlayerMessage({ children }: { children: ReactNode }) {
  return <p className="player-box__message">{children}</p>;
}

/** Why nothing plays, and what the system lacks when its decoder is missing. */
export function PlayerFailure({
  missingComponent = false,
  children,
}: {
  missingComponent?: boolean;
  children: ReactNode;
}) {
  return (
    <div className="player-box__failure">
      {children}
      {missingComponent ? <p className="player-box__hint">{MISSING_COMPONENT_TEXT}</p> : null}
    </div>
  );
}
