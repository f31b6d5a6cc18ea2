import { useSyncExternalStore } from 'react';
import { isLibraryUnsaved, subscribeLibrary } from './store';
import './library.css';

/** Shown while local storage refuses the library, so a change that will not survive a restart is never silent. */
export function UnsavedLibraryAlert() {
  const unsaved = useSyncExternalStore(subscribeLibrary, isLibraryUnsaved);
  if (!unsaved) return null;
  return (
    <p role="alert" className="library-unsaved">
      Penyimpanan perangkat penuh: perubahan terbaru belum tersimpan dan akan hilang saat Sinelaya ditutup. Ekspor
      backup di Pengaturan untuk menyimpannya.
    </p>
  );
}
