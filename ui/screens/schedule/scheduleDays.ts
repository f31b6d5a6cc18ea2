import type { ScheduleDay } from '../../adapters/catalogue';
import { dayColor } from '../../adapters/common';

// In the platform's day-of-week order, 0 = Sunday.
const WEEKDAYS = ['minggu', 'senin', 'selasa', 'rabu', 'kamis', 'jumat', 'sabtu'] as const;

/** One day of the schedule as the page shows it. */
export interface ShownDay extends ScheduleDay {
  /** Days from today to this weekday, 0 to 6; null for a day that is no weekday ("Random"). */
  offset: number | null;
  colour: string | undefined;
}

function weekdayIndex(day: string): number {
  return WEEKDAYS.indexOf(day.toLowerCase().replace(/[^a-z]/g, '') as (typeof WEEKDAYS)[number]);
}

export function dayOffset(day: string, today: Date): number | null {
  const index = weekdayIndex(day);
  return index < 0 ? null : (index - today.getDay() + 7) % 7;
}

/**
 * Today first, then the following days; days without a weekday last in source order. With a set
 * of favourite ids each day keeps only those anime, and stays even when that leaves it empty.
 */
export function orderScheduleDays(
  days: readonly ScheduleDay[],
  today: Date,
  favoriteIds?: ReadonlySet<string>,
): ShownDay[] {
  const shown = days.map((day) => ({
    day: day.day,
    anime: favoriteIds ? day.anime.filter((anime) => favoriteIds.has(anime.id)) : day.anime,
    offset: dayOffset(day.day, today),
    colour: dayColor(day.day),
  }));
  // Array sort is stable, so equal offsets keep the source's order.
  return shown.sort((a, b) => (a.offset ?? Infinity) - (b.offset ?? Infinity));
}

/** The chosen day while the schedule still has it, else the first. */
export function shownDay(days: readonly ShownDay[], chosen: string | null): ShownDay | undefined {
  return days.find((day) => day.day === chosen) ?? days[0];
}

export function chipLabel(day: ShownDay): string {
  return day.offset === 0 ? `Hari ini · ${day.day}` : day.day;
}

const headingDate = new Intl.DateTimeFormat('id-ID', { day: 'numeric', month: 'long' });

/** "Jumat, 18 Desember" for a weekday; the source's text alone for a day without one. */
export function dayHeading(day: ShownDay, today: Date): string {
  if (day.offset === null) return day.day;
  const date = new Date(today.getFullYear(), today.getMonth(), today.getDate() + day.offset);
  return `${day.day}, ${headingDate.format(date)}`;
}

const twoDigits = (value: number) => String(value).padStart(2, '0');

/** The local calendar day as "YYYY-MM-DD", the form of an episode's release day. */
export function localDateText(moment: Date): string {
  return `${moment.getFullYear()}-${twoDigits(moment.getMonth() + 1)}-${twoDigits(moment.getDate())}`;
}

/** "hari Senin" for a weekday, so sentences about a day without one still read well. */
export function dayPhrase(day: ShownDay): string {
  return day.offset === null ? `di daftar ${day.day}` : `hari ${day.day}`;
}
