import { Search } from 'lucide-react';
import type { FilterKey, ListView, SortKey } from './arrange';
import './title-list.css';

/** The words that differ between the anime and the manga tab. */
export interface ListWords {
  opened: string;
  ongoing: string;
  unit: string;
}

export const ANIME_WORDS: ListWords = { opened: 'Terakhir ditonton', ongoing: 'Sedang tayang', unit: 'episode' };
export const MANGA_WORDS: ListWords = { opened: 'Terakhir dibaca', ongoing: 'Berlanjut', unit: 'chapter' };

interface ListControlsProps {
  view: ListView;
  onView: (change: Partial<ListView>) => void;
  search: string;
  onSearch: (text: string) => void;
  words: ListWords;
  /** Orders the page offers, in the order shown. */
  sorts: readonly SortKey[];
}

function sortLabel(sort: SortKey, words: ListWords): string {
  return { opened: words.opened, title: 'Judul (A–Z)', added: 'Tanggal ditambahkan', new: 'Rilis baru dulu' }[sort];
}

function filterChoices(words: ListWords): readonly [FilterKey, string][] {
  return [
    ['all', 'Semua status'],
    ['ongoing', words.ongoing],
    ['complete', 'Tamat'],
    ['new', `Ada ${words.unit} baru`],
  ];
}

/** The search box, order and filter over a page's titles; the search filters as one types. */
export function ListControls({ view, onView, search, onSearch, words, sorts }: ListControlsProps) {
  return (
    <div className="list-controls">
      <label className="list-controls__search">
        <Search size={16} aria-hidden="true" />
        <input
          type="search"
          aria-label="Cari judul"
          placeholder="Cari judul"
          value={search}
          onChange={(event) => onSearch(event.target.value)}
        />
      </label>
      <label className="list-controls__choice">
        <span>Urutkan</span>
        <select value={view.sort} onChange={(event) => onView({ sort: event.target.value as SortKey })}>
          {sorts.map((sort) => (
            <option key={sort} value={sort}>
              {sortLabel(sort, words)}
            </option>
          ))}
        </select>
      </label>
      <label className="list-controls__choice">
        <span>Saring</span>
        <select value={view.filter} onChange={(event) => onView({ filter: event.target.value as FilterKey })}>
          {filterChoices(words).map(([filter, label]) => (
            <option key={filter} value={filter}>
              {label}
            </option>
          ))}
        </select>
      </label>
    </div>
  );
}
