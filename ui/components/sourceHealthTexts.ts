import { type HealthState, type SourceHealth, healthState, medianTime } from '../source';
import { relativeTime } from './display';

export const HEALTH_LABELS: Readonly<Record<HealthState, string>> = {
  unknown: 'Belum dihubungi',
  normal: 'Normal',
  slow: 'Lambat',
  down: 'Tidak bisa dihubungi',
  changed: 'Halaman berubah',
};

const MINUTE = 60_000;

const seconds = new Intl.NumberFormat('id', { maximumFractionDigits: 1 });

/** When the source last answered as it should, and how long its answers take, for its line on the settings page. */
export function lastWorkingText(health: SourceHealth | undefined, now = Date.now()): string {
  if (health?.lastSuccess == null) return 'Belum pernah berhasil dihubungi.';
  const median = medianTime(health.times);
  const timing = median === null ? '' : ` Waktu jawab sekitar ${seconds.format(median / 1000)} detik.`;
  return `Terakhir berfungsi ${relativeTime(health.lastSuccess, now)}.${timing}`;
}

/** What a failed page adds under its error when its source is known to be down or changed; else null. */
export function healthNoteText(name: string, health: SourceHealth | undefined, now = Date.now()): string | null {
  if (!health) return null;
  const state = healthState(health);
  if (state === 'changed') return `Halaman ${name} berubah; pembaruan aplikasi diperlukan.`;
  if (state !== 'down') return null;
  const since = health.failingSince ?? now;
  // "Since just now" reads oddly: a fresh failure is said as the present.
  if (now - since < MINUTE) return `${name} sedang tidak bisa dihubungi.`;
  return `${name} tidak bisa dihubungi sejak ${relativeTime(since, now)}.`;
}
