/** Motion of the bottom bar's bump and disc, in item units. */
export interface IndicatorState {
  position: number;
  speed: number;
  visibility: number;
}

const MAX_STEP_S = 0.032;
const DEFAULT_STEP_S = 0.016;
const SPRING = 300;
const DAMPING = 24;
const FADE_RATE = 14;

export function initialIndicator(target: number | null): IndicatorState {
  return { position: target ?? 0, speed: 0, visibility: target === null ? 0 : 1 };
}

/** Seconds since the previous frame, capped so a stalled tab does not fling the disc. */
export function frameStep(elapsedMs: number | null): number {
  if (elapsedMs === null || !(elapsedMs > 0)) return DEFAULT_STEP_S;
  return Math.min(MAX_STEP_S, elapsedMs / 1000);
}

export function stretchOf(speed: number): number {
  return Math.min(0.45, 0.05 * Math.abs(speed));
}

function isSettled(state: IndicatorState, target: number | null): boolean {
  const goal = target === null ? 0 : 1;
  const resting = target === null || (Math.abs(target - state.position) < 0.001 && Math.abs(state.speed) < 0.01);
  return resting && Math.abs(goal - state.visibility) < 0.01;
}

/** The end state of a motion towards `target` (null: no current item). */
export function settledIndicator(state: IndicatorState, target: number | null): IndicatorState {
  return { position: target ?? state.position, speed: 0, visibility: target === null ? 0 : 1 };
}

export interface IndicatorStep {
  state: IndicatorState;
  settled: boolean;
}

/** One frame of a damped spring for the position and an eased fade for the visibility. */
export function stepIndicator(state: IndicatorState, target: number | null, dt: number): IndicatorStep {
  let { position, speed } = state;
  if (target !== null) {
    const acceleration = SPRING * (target - position) - DAMPING * speed;
    speed += acceleration * dt;
    position += speed * dt;
  }
  const goal = target === null ? 0 : 1;
  const visibility = state.visibility + (goal - state.visibility) * Math.min(1, FADE_RATE * dt);
  const next = { position, speed, visibility };
  return isSettled(next, target)
    ? { state: settledIndicator(next, target), settled: true }
    : { state: next, settled: false };
}

export interface BumpGeometry {
  centre: number;
  width: number;
  height: number;
}

const BUMP_WIDTH = 118;
const BUMP_HEIGHT = 24;
const ITEM_COUNT = 5;

export function bumpGeometry(barWidth: number, position: number, visibility: number, stretch: number): BumpGeometry {
  return {
    centre: ((position + 0.5) * barWidth) / ITEM_COUNT,
    width: BUMP_WIDTH * (1 + 1.3 * stretch),
    height: BUMP_HEIGHT * (1 - 0.7 * stretch) * visibility,
  };
}

/**
 * The bar's top edge with the bump, as an SVG path: `top` is the bar's top line. With `fillDepth`
 * the path is closed below the edge, giving the area to fill with the rail colour.
 */
export function bumpPath(barWidth: number, top: number, bump: BumpGeometry, fillDepth?: number): string {
  const { centre: c, width: w } = bump;
  const peak = top - bump.height;
  const edge =
    `M 0 ${top} L ${c - w / 2} ${top} ` +
    `C ${c - w / 4} ${top} ${c - w / 4.5} ${peak} ${c} ${peak} ` +
    `C ${c + w / 4.5} ${peak} ${c + w / 4} ${top} ${c + w / 2} ${top} L ${barWidth} ${top}`;
  return fillDepth === undefined ? edge : `${edge} L ${barWidth} ${top + fillDepth} L 0 ${top + fillDepth} Z`;
}

export interface DiscTransform {
  translateY: number;
  scaleX: number;
  scaleY: number;
}

export function discTransform(visibility: number, stretch: number): DiscTransform {
  return {
    translateY: 8 * stretch,
    scaleX: (1 + stretch) * visibility,
    scaleY: (1 - 0.5 * stretch) * visibility,
  };
}
