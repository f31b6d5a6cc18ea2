import type { Shelf } from '../../library/shelves';

interface ShelfTabsProps {
  shelves: readonly Shelf[];
  /** Null: "Semua", every favourite. */
  chosen: string | null;
  onChoose: (id: string | null) => void;
}

export function ShelfTabs({ shelves, chosen, onChoose }: ShelfTabsProps) {
  const tabs = [{ id: null, name: 'Semua' }, ...shelves];
  return (
    <div role="group" aria-label="Rak" className="shelf-tabs">
      {tabs.map((tab) => (
        <button
          key={tab.id ?? ''}
          type="button"
          className="chip"
          aria-pressed={tab.id === chosen}
          onClick={() => onChoose(tab.id)}
        >
          {tab.name}
        </button>
      ))}
    </div>
  );
}
