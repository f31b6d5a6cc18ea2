export const UNPLAYABLE_TEXT = 'Video tidak bisa diputar. Coba lagi atau pilih server lain.';
export const ALL_FAILED_TEXT = 'Semua server gagal.';

export const switchNotice = (from: string, to: string): string => `Server ${from} tidak bisa diputar, pindah ke ${to}.`;

export const countdownText = (seconds: number): string => `Episode berikutnya dalam ${seconds} detik`;
