import { Pencil, Trash2 } from 'lucide-react';
import { useState } from 'react';
import { closeDialogOf, Modal } from '../../components/Modal';
import {
  addShelf,
  removeShelf,
  renameShelfTo,
  SHELF_NAME_MAX,
  SHELF_NAME_PROBLEMS,
  shelfNameProblem,
  useShelves,
  type Shelf,
} from '../../library/shelves';

interface NameFormProps {
  label: string;
  action: string;
  initial?: string;
  /** The shelf being renamed, which may keep its own name. */
  except?: string;
  onName: (name: string) => void;
}

/** A name field that says why a name cannot be used, once the user tries it. */
function NameForm({ label, action, initial = '', except, onName }: NameFormProps) {
  const record = useShelves();
  const [name, setName] = useState(initial);
  const [tried, setTried] = useState(false);
  const problem = shelfNameProblem(record, name, except);
  return (
    <form
      className="shelf-form"
      onSubmit={(event) => {
        event.preventDefault();
        setTried(true);
        if (problem) return;
        onName(name);
        setName('');
        setTried(false);
      }}
    >
      <input
        aria-label={label}
        placeholder={label}
        value={name}
        maxLength={SHELF_NAME_MAX + 10}
        onChange={(event) => setName(event.target.value)}
      />
      <button type="submit" className="btn btn-primary btn-sm">
        {action}
      </button>
      {tried && problem ? (
        <p role="alert" className="shelf-form__problem">
          {SHELF_NAME_PROBLEMS[problem]}
        </p>
      ) : null}
    </form>
  );
}

function ShelfLine({ shelf }: { shelf: Shelf }) {
  const [renaming, setRenaming] = useState(false);
  if (renaming) {
    return (
      <li>
        <NameForm
          label={`Nama baru rak ${shelf.name}`}
          action="Simpan"
          initial={shelf.name}
          except={shelf.id}
          onName={(name) => {
            renameShelfTo(shelf.id, name);
            setRenaming(false);
          }}
        />
      </li>
    );
  }
  return (
    <li className="shelf-line">
      <span className="shelf-line__name">{shelf.name}</span>
      <button
        type="button"
        className="btn btn-ghost btn-sm"
        aria-label={`Ganti nama rak ${shelf.name}`}
        onClick={() => setRenaming(true)}
      >
        <Pencil size={16} aria-hidden="true" />
      </button>
      <button
        type="button"
        className="btn btn-ghost btn-sm"
        aria-label={`Hapus rak ${shelf.name}`}
        onClick={() => removeShelf(shelf.id)}
      >
        <Trash2 size={16} aria-hidden="true" />
      </button>
    </li>
  );
}

/** Makes, renames and deletes shelves; deleting one keeps its titles among the favourites. */
export function ShelfManager({ onClose }: { onClose: () => void }) {
  const { shelves } = useShelves();
  return (
    <Modal label="Kelola rak" onClose={onClose}>
      <>
        <p className="mark-menu__title">Kelola rak</p>
        {shelves.length === 0 ? (
          <p className="shelf-note">Belum ada rak. Buat rak untuk mengelompokkan favoritmu.</p>
        ) : null}
        <ul className="shelf-lines">
          {shelves.map((shelf) => (
            <ShelfLine key={shelf.id} shelf={shelf} />
          ))}
        </ul>
        <NameForm label="Nama rak baru" action="Buat rak" onName={addShelf} />
        <button type="button" className="mark-menu__action mark-menu__action--muted" onClick={closeDialogOf}>
          Tutup
        </button>
      </>
    </Modal>
  );
}
