import type { ReactNode } from 'react';
import './player.css';

/** The 16:9 black stage both players and their messages sit in. */
export function PlayerBox({ children }: { children: ReactNode }) {
  return <div className="player-box">{children}</div>;
}

/** A short line in the stage in place of a player. */
export function PlayerMessage({ children }: { children: ReactNode }) {
  return <p className="player-box__message">{children}</p>;
}
