import { ArrowUpDown } from 'lucide-react';
import { useMemo, useState } from 'react';
import { EpisodeCell } from './EpisodeCell';
import { cutIntoBlocks, entriesUpTo, initialBlock, orderEntries, type GridEntry } from './episodeBlocks';
import { ENTRY_KINDS, type EntryKindName } from './entryKinds';
import { MarkMenu } from './MarkMenu';
import { useLongPress } from './useLongPress';

interface EpisodeGridProps {
  episodes: readonly GridEntry[];
  watched: ReadonlySet<string>;
  currentId?: string | null;
  type?: EntryKindName;
}

export function EpisodeGrid({ episodes, watched, currentId = null, type = 'episode' }: EpisodeGridProps) {
  const kind = ENTRY_KINDS[type];
  const ordered = useMemo(() => orderEntries(episodes, kind.numberOf), [episodes, kind]);
  const blocks = useMemo(() => cutIntoBlocks(ordered, kind.numberOf), [ordered, kind]);
  const [picked, setPicked] = useState<number | null>(null);
  const [newestFirst, setNewestFirst] = useState(true);
  const [menuFor, setMenuFor] = useState<GridEntry | null>(null);
  const press = useLongPress(setMenuFor);

  const shownIndex = Math.min(picked ?? initialBlock(blocks, currentId), Math.max(0, blocks.length - 1));
  const shown = blocks[shownIndex]?.entries ?? [];
  const cells = newestFirst ? [...shown].reverse() : shown;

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
        {cells.map((entry) => (
          <EpisodeCell
            key={entry.id}
            entry={entry}
            kind={kind}
            isWatched={watched.has(entry.id)}
            isCurrent={entry.id === currentId}
            onMenu={setMenuFor}
            press={press(entry)}
          />
        ))}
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
