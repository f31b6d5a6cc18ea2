import { useEffect, useRef } from 'react';
import type { GridEntry } from './episodeBlocks';
import type { EntryKind } from './entryKinds';

interface MarkMenuProps {
  episode: GridEntry;
  upTo: readonly GridEntry[];
  isWatched: boolean;
  kind: EntryKind;
  onClose: () => void;
}

export function MarkMenu({ episode, upTo, isWatched, kind, onClose }: MarkMenuProps) {
  const dialog = useRef<HTMLDialogElement>(null);
  useEffect(() => {
    const element = dialog.current;
    if (element && !element.open) element.showModal();
  }, []);

  const markAndClose = (ids: string[], flag: boolean) => {
    kind.mark(ids, flag);
    dialog.current?.close();
  };

  return (
    <dialog
      ref={dialog}
      className="mark-menu"
      aria-label={`Menu ${episode.title}`}
      onClose={onClose}
      // A click on the dialog element itself (not its content) is a click on the backdrop.
      onClick={(event) => {
        if (event.target === event.currentTarget) dialog.current?.close();
      }}
    >
      <div className="mark-menu__body">
        <p className="mark-menu__title">{episode.title}</p>
        <button type="button" className="mark-menu__action" onClick={() => markAndClose([episode.id], !isWatched)}>
          {isWatched ? `Tandai belum ${kind.done}` : `Tandai sudah ${kind.done}`}
        </button>
        {upTo.length > 1 ? (
          <button
            type="button"
            className="mark-menu__action"
            onClick={() =>
              markAndClose(
                upTo.map((entry) => entry.id),
                true,
              )
            }
          >
            {`Tandai sudah ${kind.done} sampai ${kind.unit} ini (${upTo.length} ${kind.unit})`}
          </button>
        ) : null}
        <button
          type="button"
          className="mark-menu__action mark-menu__action--muted"
          onClick={() => dialog.current?.close()}
        >
          Batal
        </button>
      </div>
    </dialog>
  );
}
