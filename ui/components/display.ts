// Display helpers of the kit: library times as relative words, one-row strips by window width.

const MINUTE = 60_000;
const HOUR = 60 * MINUTE;
const DAY = 24 * HOUR;
const relativeFormat = new Intl.RelativeTimeFormat('id', { numeric: 'auto' });

export function relativeTime(moment: number, now = Date.now()): string {
  const distance = moment - now;
  const size = Math.abs(distance);
  // Rounded by size, so 90 minutes ago and 90 minutes ahead both read as two hours.
  const whole = (unit: number) => Math.sign(distance) * Math.round(size / unit);
  if (size >= DAY) return relativeFormat.format(whole(DAY), 'day');
  if (size >= HOUR) return relativeFormat.format(whole(HOUR), 'hour');
  if (size >= MINUTE) return relativeFormat.format(whole(MINUTE), 'minute');
  return 'baru saja';
}

/** Which items of a one-row strip show: all, all but from the second in narrow windows, or the first below 1280 px. */
export type RowItemVisibility = 'always' | 'wide' | 'extra-wide';

export function rowItemVisibility(index: number): RowItemVisibility {
  if (index === 0) return 'always';
  return index === 1 ? 'wide' : 'extra-wide';
}
