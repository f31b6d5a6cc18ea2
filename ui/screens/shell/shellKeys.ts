import { keyRows, type KeyTable } from '../../components/keys/keyTable';
import type { KeySection } from '../../components/keys/KeyListDialog';
import { PLAYER_KEYS } from '../../components/player/playback';
import { RADIO_KEYS } from '../../components/keys/radioKeys';
import { READER_KEYS } from '../reader/readerRules';
import { HISTORY_KEYS } from './goingBack';

export type ShellKeyAction = 'search' | 'key-list';

export const SHELL_KEYS: KeyTable<ShellKeyAction> = [
  { keys: ['/'], shift: false, action: 'search', label: 'ke kolom pencarian' },
  // Shift is how most layouts reach "?".
  { keys: ['?'], action: 'key-list', label: 'daftar tombol ini' },
];

/** What the web view does by itself with these keys; listed so the user knows them, handled by no one here. */
const VIEW_KEYS: KeyTable<'next' | 'previous' | 'press' | 'close' | 'scroll'> = [
  { keys: ['Tab'], shift: false, action: 'next', label: 'ke tombol berikutnya' },
  { keys: ['Tab'], shift: true, action: 'previous', label: 'ke tombol sebelumnya' },
  { keys: ['Enter', ' '], action: 'press', label: 'buka atau tekan' },
  { keys: ['Escape'], action: 'close', label: 'tutup menu atau dialog' },
  { keys: ['ArrowUp', 'ArrowDown'], action: 'scroll', label: 'gulir halaman' },
];

// The pages with a search field of their own.
const SEARCH_PAGES: readonly string[] = ['/', '/manga'];

function navigation(pathname: string): KeySection {
  const shell = SHELL_KEYS.filter((binding) => binding.action !== 'search' || SEARCH_PAGES.includes(pathname));
  return { title: 'Navigasi', rows: [...keyRows(VIEW_KEYS), ...keyRows(HISTORY_KEYS), ...keyRows(shell)] };
}

const PLAYER: KeySection = { title: 'Pemutar video', rows: keyRows(PLAYER_KEYS) };
const READER: KeySection = { title: 'Pembaca', rows: keyRows(READER_KEYS) };
const CHOICES: KeySection = { title: 'Pilihan', rows: keyRows(RADIO_KEYS) };

function ownSection(pathname: string): KeySection | null {
  if (pathname.startsWith('/watch/') || pathname.startsWith('/movie/')) return PLAYER;
  if (pathname.startsWith('/read/')) return READER;
  return pathname === '/settings' ? CHOICES : null;
}

/** The key list of a page: its own keys first, then those of every page. */
export function keySections(pathname: string): KeySection[] {
  const own = ownSection(pathname);
  return own ? [own, navigation(pathname)] : [navigation(pathname)];
}
