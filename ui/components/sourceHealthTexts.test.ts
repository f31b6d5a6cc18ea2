import { describe, expect, it } from 'vitest';
import type { SourceHealth } from '../source';
import { healthNoteText, lastWorkingText } from './sourceHealthTexts';

const NOW = Date.UTC(2026, 0, 4, 12);
const MINUTE = 60_000;

function health(fields: Partial<SourceHealth>): SourceHealth {
  return { lastSuccess: null, lastFailure: null, failingSince: null, times: [], ...fields };
}

describe('the sentence under a failed page', () => {
  it.each<[string, SourceHealth | undefined, string | null]>([
    ['nothing known', undefined, null],
    ['answering', health({ lastSuccess: NOW - MINUTE, times: [200] }), null],
    ['timing out', health({ lastFailure: { at: NOW, kind: 'timeout' }, failingSince: NOW }), null],
    [
      'refusing for 12 minutes',
      health({ lastFailure: { at: NOW, kind: 'connect' }, failingSince: NOW - 12 * MINUTE }),
      'Otakudesu tidak bisa dihubungi sejak 12 menit yang lalu.',
    ],
    [
      'refusing since a moment ago',
      health({ lastFailure: { at: NOW, kind: 'certificate' }, failingSince: NOW - 5_000 }),
      'Otakudesu sedang tidak bisa dihubungi.',
    ],
    [
      'answering pages without their content',
      health({ lastSuccess: NOW, lastFailure: { at: NOW, kind: 'changed' }, failingSince: NOW }),
      'Halaman Otakudesu berubah; pembaruan aplikasi diperlukan.',
    ],
  ])('%s', (_, record, text) => {
    expect(healthNoteText('Otakudesu', record, NOW)).toBe(text);
  });
});

describe('when a source last worked', () => {
  it.each<[SourceHealth | undefined, string]>([
    [undefined, 'Belum pernah berhasil dihubungi.'],
    [health({ lastSuccess: NOW - 3 * 60 * MINUTE }), 'Terakhir berfungsi 3 jam yang lalu.'],
    [
      health({ lastSuccess: NOW - 10_000, times: [400, 6_250, 1_230] }),
      'Terakhir berfungsi baru saja. Waktu jawab sekitar 1,2 detik.',
    ],
  ])('%j', (record, text) => {
    expect(lastWorkingText(record, NOW)).toBe(text);
  });
});
