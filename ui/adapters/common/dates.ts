// The sites write dates their own ways: the anime source's episode list "26 Mar, 25" or
// "02 Okt, 24", its facts "Okt 02, 2024"; Indonesian month abbreviations, English ones too.

const MONTHS: Readonly<Record<string, number>> = {
  jan: 1,
  feb: 2,
  mar: 3,
  apr: 4,
  mei: 5,
  may: 5,
  jun: 6,
  jul: 7,
  agu: 8,
  agt: 8,
  aug: 8,
  sep: 9,
  okt: 10,
  oct: 10,
  nov: 11,
  des: 12,
  dec: 12,
};

const DAY_FIRST = /^(\d{1,2})\s+([a-z]{3})[a-z]*\.?,?\s*(\d{2}|\d{4})$/i;
const MONTH_FIRST = /^([a-z]{3})[a-z]*\.?\s+(\d{1,2}),?\s+(\d{4})$/i;

const pad = (value: number) => String(value).padStart(2, '0');

function calendarDate(dayText: string, monthText: string, yearText: string): string | null {
  const key = monthText.toLowerCase();
  const month = Object.hasOwn(MONTHS, key) ? MONTHS[key] : undefined;
  const day = Number(dayText);
  const year = yearText.length === 2 ? 2000 + Number(yearText) : Number(yearText);
  if (month === undefined || day < 1) return null;
  // Rejects days the month does not have (31 Feb) instead of rolling into the next month.
  const check = new Date(Date.UTC(year, month - 1, day));
  if (check.getUTCMonth() !== month - 1) return null;
  return `${year}-${pad(month)}-${pad(day)}`;
}

/** An episode list's date, day first, as "YYYY-MM-DD"; null for a text that is not such a date. */
export function parseReleaseDate(text: string): string | null {
  const match = DAY_FIRST.exec(text.trim());
  return match ? calendarDate(match[1] ?? '', match[2] ?? '', match[3] ?? '') : null;
}

/** A date written either way round as "YYYY-MM-DD"; null for any other text. */
export function parseSiteDate(text: string): string | null {
  const match = MONTH_FIRST.exec(text.trim());
  return match ? calendarDate(match[2] ?? '', match[1] ?? '', match[3] ?? '') : parseReleaseDate(text);
}

const INDONESIAN_DATE = new Intl.DateTimeFormat('id-ID', {
  day: 'numeric',
  month: 'short',
  year: 'numeric',
  timeZone: 'UTC',
});

/** A site's date the Indonesian way ("2 Okt 2024"); a text that is no date stays as it is. */
export function dateText(text: string): string {
  const date = parseSiteDate(text);
  return date === null ? text : INDONESIAN_DATE.format(new Date(`${date}T00:00:00Z`));
}
