import { useEffect, useRef, useState } from 'react';
import { PLAYER_LOADING_TEXT } from './messages';

interface FramePlayerProps {
  url: string;
  title: string;
  /** Runs when the page has not loaded within `FRAME_LOAD_MS`. */
  onStall?: (url: string) => void;
}

/** How long a player page may take to load before it counts as dead. */
export const FRAME_LOAD_MS = 15_000;

// Outside player pages run scripts and go full screen, but may not navigate the window, open
// windows or reach anything of the app.
const SANDBOX = 'allow-scripts allow-same-origin allow-presentation allow-forms';
const PERMISSIONS = 'autoplay; fullscreen; encrypted-media; picture-in-picture';

export function FramePlayer(props: FramePlayerProps) {
  return <LoadingFrame key={props.url} {...props} />;
}

/** Until its page has loaded the frame stays out of sight behind a dark line, never a white box. */
function LoadingFrame({ url, title, onStall }: FramePlayerProps) {
  const [loaded, setLoaded] = useState(false);
  const stalled = useRef(onStall);
  useEffect(() => {
    stalled.current = onStall;
  });
  useEffect(() => {
    if (loaded) return;
    const timer = setTimeout(() => stalled.current?.(url), FRAME_LOAD_MS);
    return () => clearTimeout(timer);
  }, [loaded, url]);
  return (
    <>
      {loaded ? null : <p className="player-box__message frame-player__waiting">{PLAYER_LOADING_TEXT}</p>}
      <iframe
        className={loaded ? 'frame-player' : 'frame-player frame-player--loading'}
        src={url}
        title={`Pemutar ${title}`}
        sandbox={SANDBOX}
        allow={PERMISSIONS}
        allowFullScreen
        onLoad={() => setLoaded(true)}
      />
    </>
  );
}
