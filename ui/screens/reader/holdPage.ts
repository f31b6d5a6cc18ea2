// Input that means the user is moving by themselves.
const USER_MOVES = ['wheel', 'touchstart', 'keydown', 'pointerdown'] as const;

/**
 * Brings a page of the strip to the top and keeps it there while the pictures above it load and
 * push it down, until the user moves by themselves. Returns the release.
 */
export function holdPage(strip: HTMLElement, page: HTMLElement): () => void {
  const hold = () => page.scrollIntoView({ block: 'start' });
  hold();
  const keeper = new ResizeObserver(hold);
  keeper.observe(strip);
  const release = () => {
    keeper.disconnect();
    for (const kind of USER_MOVES) window.removeEventListener(kind, release, true);
  };
  for (const kind of USER_MOVES) window.addEventListener(kind, release, { capture: true, passive: true });
  return release;
}
