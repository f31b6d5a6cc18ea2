import { useState } from 'react';
import { closeDialogOf, Modal } from '../../components/Modal';
import type { Kind } from '../../library/kinds';
import { moveToShelves, shelvesHolding, useShelves } from '../../library/shelves';

interface TitleMenuProps {
  kind: Kind;
  id: string;
  title: string;
  onClose: () => void;
}

/** A favourite's menu; "Pindahkan ke rak" picks the shelves it stands on. */
export function TitleMenu({ kind, id, title, onClose }: TitleMenuProps) {
  const record = useShelves();
  const [choosing, setChoosing] = useState(false);
  const [chosen, setChosen] = useState(() => new Set(shelvesHolding(record, kind, id)));
  const toggle = (shelfId: string) =>
    setChosen((now) => {
      const next = new Set(now);
      if (!next.delete(shelfId)) next.add(shelfId);
      return next;
    });
  return (
    <Modal label={`Menu ${title}`} onClose={onClose}>
      <>
        <p className="mark-menu__title">{title}</p>
        {!choosing ? (
          <button type="button" className="mark-menu__action" onClick={() => setChoosing(true)}>
            Pindahkan ke rak
          </button>
        ) : record.shelves.length === 0 ? (
          <p className="shelf-note">Belum ada rak. Buat rak lewat "Kelola rak" di atas daftar favorit.</p>
        ) : (
          <fieldset className="shelf-choice">
            <legend>Pindahkan ke rak</legend>
            {record.shelves.map((shelf) => (
              <label key={shelf.id} className="shelf-choice__option">
                <input type="checkbox" checked={chosen.has(shelf.id)} onChange={() => toggle(shelf.id)} />
                {shelf.name}
              </label>
            ))}
            <button
              type="button"
              className="btn btn-primary btn-sm"
              onClick={(event) => {
                moveToShelves(kind, id, [...chosen]);
                closeDialogOf(event);
              }}
            >
              Simpan
            </button>
          </fieldset>
        )}
        <button type="button" className="mark-menu__action mark-menu__action--muted" onClick={closeDialogOf}>
          Batal
        </button>
      </>
    </Modal>
  );
}
