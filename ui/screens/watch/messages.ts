export const UNPLAYABLE_TEXT = 'Video tidak bisa diputar. Coba lagi atau pilih server lain.';
