// The sentences name the anime source for every site, as the user knows the app by it.
export const TIMEOUT_TEXT = 'Sumber anime tidak merespons. Coba lagi nanti.';
export const CONNECTION_TEXT = 'Tidak dapat terhubung ke sumber anime. Periksa koneksi internet.';
// A certificate the app refused is the site's fault, not the user's connection.
export const CERTIFICATE_TEXT = 'Sertifikat situs tidak valid.';
export const EMPTY_PAGE_TEXT = 'Sumber anime mengembalikan halaman kosong.';
export const INVALID_JSON_TEXT = 'Respons bukan JSON yang valid.';
export const INVALID_FORM_ANSWER_TEXT = 'Respons sumber anime bukan JSON yang valid.';

export function errorStatusText(status: number): string {
  return `Sumber anime mengembalikan error (${status}).`;
}
