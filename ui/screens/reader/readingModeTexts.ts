import type { Choice } from '../../components/ChoiceChips';
import type { DefaultReadingMode, ReadingMode } from '../../library/reading-modes';

const STRIP_AND_PAGED = [
  { value: 'strip', label: 'Gulir panjang' },
  { value: 'rtl', label: 'Kanan ke kiri' },
  { value: 'ltr', label: 'Kiri ke kanan' },
] as const;

/** The reader's own menu, for one title. */
export const TITLE_MODE_CHOICES: readonly Choice<ReadingMode>[] = [
  ...STRIP_AND_PAGED,
  { value: 'spread', label: 'Dua halaman' },
];

/** The settings' choice for every title without one of its own. */
export const DEFAULT_MODE_CHOICES: readonly Choice<DefaultReadingMode>[] = [
  { value: 'auto', label: 'Otomatis' },
  ...STRIP_AND_PAGED,
];
