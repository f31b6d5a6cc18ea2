import { useCallback, useEffect, useRef } from 'react';
import {
  bumpGeometry,
  bumpPath,
  discTransform,
  frameStep,
  initialIndicator,
  settledIndicator,
  stepIndicator,
  stretchOf,
  type IndicatorState,
} from './indicator';
import { REDUCED_MOTION_QUERY, matchesMedia } from './useMediaQuery';

// The SVG reaches this far above the bar's top line, and 2 px into the bar.
const RISE = 30;
const OVERLAP = 2;

/** The bump and disc above the bottom bar, moved by a spring towards the current item. */
export function BottomIndicator({ current }: { current: number | null }) {
  const svgRef = useRef<SVGSVGElement>(null);
  const fillRef = useRef<SVGPathElement>(null);
  const edgeRef = useRef<SVGPathElement>(null);
  const discRef = useRef<HTMLDivElement>(null);
  const motion = useRef<IndicatorState>(initialIndicator(current));
  const width = useRef(0);
  const frame = useRef<number | null>(null);
  const target = useRef(current);

  const draw = useCallback(() => {
    const { position, speed, visibility } = motion.current;
    const stretch = stretchOf(speed);
    const bump = bumpGeometry(width.current, position, visibility, stretch);
    svgRef.current?.setAttribute('viewBox', `0 0 ${width.current} ${RISE + OVERLAP}`);
    fillRef.current?.setAttribute('d', bumpPath(width.current, RISE, bump, OVERLAP));
    edgeRef.current?.setAttribute('d', bumpPath(width.current, RISE, bump));
    const disc = discTransform(visibility, stretch);
    if (discRef.current) {
      discRef.current.style.transform = `translate(${bump.centre - 23}px, ${disc.translateY}px) scale(${disc.scaleX}, ${disc.scaleY})`;
    }
  }, []);

  useEffect(() => {
    const svg = svgRef.current;
    if (!svg) return undefined;
    const observer = new ResizeObserver(([entry]) => {
      width.current = entry?.contentRect.width ?? 0;
      draw();
    });
    observer.observe(svg);
    return () => {
      observer.disconnect();
      if (frame.current !== null) cancelAnimationFrame(frame.current);
      frame.current = null;
    };
  }, [draw]);

  useEffect(() => {
    target.current = current;
    if (matchesMedia(REDUCED_MOTION_QUERY)) {
      if (frame.current !== null) cancelAnimationFrame(frame.current);
      frame.current = null;
      motion.current = settledIndicator(motion.current, current);
      draw();
      return;
    }
    if (frame.current !== null) return;
    let previous: number | null = null;
    const tick = (now: number) => {
      const step = stepIndicator(motion.current, target.current, frameStep(previous === null ? null : now - previous));
      previous = now;
      motion.current = step.state;
      draw();
      frame.current = step.settled ? null : requestAnimationFrame(tick);
    };
    frame.current = requestAnimationFrame(tick);
  }, [current, draw]);

  return (
    <div className="bottom-indicator" aria-hidden="true">
      <svg ref={svgRef} className="bottom-indicator-edge" preserveAspectRatio="none">
        <path ref={fillRef} className="bottom-indicator-fill" />
        <path ref={edgeRef} className="bottom-indicator-line" />
      </svg>
      <div ref={discRef} className="bottom-indicator-disc" />
    </div>
  );
}
