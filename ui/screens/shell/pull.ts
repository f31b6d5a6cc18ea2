export const PULL_MAX_PX = 96;
export const PULL_TRIGGER_PX = 64;
export const PULL_MIN_REFRESH_MS = 600;
const INDICATOR_SIZE_PX = 44;

/**
 * The pull distance for a finger moved by (dx, dy) since the touch started, or null when the
 * gesture is not a pull: before anything has been pulled, an upward or mostly sideways move
 * gives up.
 */
export function pullDistance(dx: number, dy: number, pulledSoFar: number): number | null {
  if (pulledSoFar === 0 && (dy <= 0 || Math.abs(dx) > dy)) return null;
  return Math.min(PULL_MAX_PX, Math.max(0, dy * 0.5));
}

export function releaseRefreshes(distance: number): boolean {
  return distance >= PULL_TRIGGER_PX;
}

export interface IndicatorLook {
  offsetPx: number;
  opacity: number;
  rotationDeg: number;
}

export function pullIndicatorLook(distance: number): IndicatorLook {
  return {
    offsetPx: distance - INDICATOR_SIZE_PX,
    opacity: Math.min(1, distance / PULL_TRIGGER_PX),
    rotationDeg: distance * 4,
  };
}

/** Waits for the refetch and for a minimum time, so a fast refresh still reads as one. */
export async function refreshAtLeast(refetch: () => Promise<unknown>, minimumMs = PULL_MIN_REFRESH_MS): Promise<void> {
  await Promise.all([refetch(), new Promise<void>((done) => setTimeout(done, minimumMs))]);
}
