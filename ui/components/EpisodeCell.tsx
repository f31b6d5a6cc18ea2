import { Check } from 'lucide-react';
import { Link } from 'react-router-dom';
import type { EntryKind } from './entryKinds';
import type { GridEntry } from './episodeBlocks';
import type { LongPressHandlers } from './useLongPress';

interface EpisodeCellProps {
  entry: GridEntry;
  kind: EntryKind;
  isWatched: boolean;
  isCurrent: boolean;
  onMenu: (entry: GridEntry) => void;
  press: LongPressHandlers;
}

/** One entry's link in the grid; a right click or a long press opens its marking menu instead. */
export function EpisodeCell({ entry, kind, isWatched, isCurrent, onMenu, press }: EpisodeCellProps) {
  const state = isCurrent ? ' is-current' : isWatched ? ' is-watched' : '';
  return (
    <li>
      <Link
        to={kind.href(entry.id)}
        title={entry.title}
        aria-label={isWatched ? `${entry.title}, sudah ${kind.done}` : entry.title}
        aria-current={isCurrent ? 'page' : undefined}
        className={`episode-cell${state}`}
        onContextMenu={(event) => {
          event.preventDefault();
          onMenu(entry);
        }}
        {...press}
      >
        <span className="episode-cell__label">{kind.labelOf(entry.title)}</span>
        {isWatched ? <Check size={12} className="episode-cell__check" aria-hidden="true" /> : null}
      </Link>
    </li>
  );
}
