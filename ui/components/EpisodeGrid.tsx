import { ArrowUpDown, Check } from 'lucide-react';
import { useMemo, useRef, useState, type MouseEvent } from 'react';
import { Link } from 'react-router-dom';
import { cutIntoBlocks, entriesUpTo, initialBlock, orderEntries, type GridEntry } from './episodeBlocks';
import { ENTRY_KINDS, type EntryKindName } from './entryKinds';
import { MarkMenu } from './MarkMenu';

interface EpisodeGridProps {
  episodes: readonly GridEntry[];
  watched: ReadonlySet<string>;
  currentId?: string | null;
  type?: EntryKindName;
}

const LONG_PRESS_MS = 500;

export function EpisodeGrid({ episodes, watched, currentId = null, type = 'episode' }: EpisodeGridProps) {
  const kind = ENTRY_KINDS[type];
  const ordered = useMemo(() => orderEntries(episodes, kind.numberOf), [episodes, kind]);
  const blocks = useMemo(() => cutIntoBlocks(ordered, kind.numberOf), [ordered, kind]);
  const [picked, setPicked] = useState<number | null>(null);
  const [newestFirst, setNewestFirst] = useState(true);
  const [menuFor, setMenuFor] = useState<GridEntry | null>(null);
  const pressTimer = useRef<number | undefined>(undefined);
  const longPressed = useRef(false);

  const shownIndex = Math.min(picked ?? initialBlock(blocks, currentId), Math.max(0, blocks.length - 1));
  const shown = blocks[shownIndex]?.entries ?? [];
  const cells = newestFirst ? [...shown].reverse() : shown;

  const openMenu = (entry: GridEntry) => (event: MouseEvent) => {
    event.preventDefault();
    setMenuFor(entry);
  };
  const startPress = (entry: GridEntry) => {
    longPressed.current = false;
    window.clearTimeout(pressTimer.current);
    pressTimer.current = window.setTimeout(() => {
      longPressed.current = true;
      setMenuFor(entry);
    }, LONG_PRESS_MS);
  };
  // The finger lifting after a long press must not also follow the link.
  const skipClickAfterLongPress = (event: MouseEvent) => {
    if (longPressed.current) event.preventDefault();
    longPressed.current = false;
  };
  const endPress = () => window.clearTimeout(pressTimer.current);

  return (
    <div className="episode-grid">
      <div className="episode-grid__controls">
        {blocks.length > 1
          ? blocks.map((block, index) => (
              <button
                key={block.label + index}
                type="button"
                className="chip"
                aria-pressed={index === shownIndex}
                onClick={() => setPicked(index)}
              >
                {block.label}
              </button>
            ))
          : null}
        <button
          type="button"
          className="btn btn-ghost btn-sm episode-grid__order"
          onClick={() => setNewestFirst(!newestFirst)}
        >
          <ArrowUpDown size={16} aria-hidden="true" />
          {newestFirst ? 'Terbaru dulu' : 'Terlama dulu'}
        </button>
      </div>
      <ul className="episode-grid__cells">
        {cells.map((entry) => {
          const isWatched = watched.has(entry.id);
          const isCurrent = entry.id === currentId;
          const state = isCurrent ? ' is-current' : isWatched ? ' is-watched' : '';
          return (
            <li key={entry.id}>
              <Link
                to={kind.href(entry.id)}
                title={entry.title}
                aria-label={isWatched ? `${entry.title}, sudah ${kind.done}` : entry.title}
                aria-current={isCurrent ? 'page' : undefined}
                className={`episode-cell${state}`}
                onContextMenu={openMenu(entry)}
                onClick={skipClickAfterLongPress}
                onTouchStart={() => startPress(entry)}
                onTouchEnd={endPress}
                onTouchMove={endPress}
              >
                <span className="episode-cell__label">{kind.labelOf(entry.title)}</span>
                {isWatched ? <Check size={12} className="episode-cell__check" aria-hidden="true" /> : null}
              </Link>
            </li>
          );
        })}
      </ul>
      <p className="episode-grid__hint">
        Tahan (atau klik kanan) {kind.unit} untuk menandai sudah {kind.done}.
      </p>
      {menuFor ? (
        <MarkMenu
          episode={menuFor}
          upTo={entriesUpTo(ordered, menuFor.id)}
          isWatched={watched.has(menuFor.id)}
          kind={kind}
          onClose={() => setMenuFor(null)}
        />
      ) : null}
    </div>
  );
}
