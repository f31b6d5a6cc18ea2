// How the sites' records read on screen: numbers out of episode and chapter titles, durations,
// airing states and release-day colours.

const DAY_COLORS: Readonly<Record<string, string>> = {
  senin: '#38b6ff',
  selasa: '#9bd13c',
  rabu: '#22c3b0',
  kamis: '#a58bff',
  jumat: '#3ccf7a',
  sabtu: '#f7c531',
  minggu: '#ff6b9a',
};

export function dayColor(day: string): string | undefined {
  const key = day.toLowerCase().replace(/[^a-z]/g, '');
  return Object.hasOwn(DAY_COLORS, key) ? DAY_COLORS[key] : undefined;
}

// A half episode such as 12.5 is an extra between two numbered ones: it has no number, so no
// "next episode" or count is ever reckoned from it and 12 is never read out of it.
export function episodeNumberOf(title: string): number | undefined {
  const match = /episode\s+(\d+)(?![.\d])/i.exec(title);
  return match ? Number(match[1]) : undefined;
}

export function chapterNumberOf(title: string): number | undefined {
  const match = /chapter\s+(\d+(?:\.\d+)?)/i.exec(title);
  return match ? Number(match[1]) : undefined;
}

export function episodeLabelOf(title: string): string {
  return title.replace(/^episode\s+/i, '');
}

export function chapterLabelOf(title: string): string {
  return title.replace(/^chapter\s+/i, '');
}

export function durationText(duration: string, perEpisode = true): string {
  const text = duration
    .replace(/\s*per\s*ep\.?/i, '')
    .replace(/\bhr\.?/i, 'jam')
    .replace(/\bmin\.?/i, 'mnt')
    .trim();
  return perEpisode ? `${text}/ep` : text;
}

const STATUS_LABELS: Readonly<Record<string, string>> = {
  ongoing: 'Sedang tayang',
  completed: 'Tamat',
  complete: 'Tamat',
};

export function statusLabel(status: string): string {
  const key = status.trim().toLowerCase();
  return Object.hasOwn(STATUS_LABELS, key) ? (STATUS_LABELS[key] ?? status) : status;
}
