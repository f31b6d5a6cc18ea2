import { fieldsOf, own } from '../../host/narrow';
import { MAX_FAVORITES_PER_KIND, MAX_HISTORY_PER_KIND } from '../bounds';

const count = (value: number) => value.toLocaleString('id-ID');

export const OVERSIZED_BACKUP =
  `Backup ini terlalu besar untuk diimpor. Sinelaya menerima paling banyak ${count(MAX_FAVORITES_PER_KIND)} favorit ` +
  `dan ${count(MAX_HISTORY_PER_KIND)} judul riwayat untuk anime, begitu juga untuk manga.`;

const LIMITS: ReadonlyArray<readonly [string, number]> = [
  ['favorites', MAX_FAVORITES_PER_KIND],
  ['mangaFavorites', MAX_FAVORITES_PER_KIND],
  ['history', MAX_HISTORY_PER_KIND],
  ['reading', MAX_HISTORY_PER_KIND],
];

/** Whether a parsed backup holds more entries than a real library does; told before any entry is read. */
export function exceedsBounds(value: unknown): boolean {
  const fields = fieldsOf(value);
  if (!fields) return false;
  return LIMITS.some(([name, limit]) => {
    const list = own(fields, name);
    return Array.isArray(list) && list.length > limit;
  });
}
