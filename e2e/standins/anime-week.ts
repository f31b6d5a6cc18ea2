// The anime source's release week as the stand-in serves it: a schedule laid out around today,
// so every test sees a "today" with anime on it, and detail pages whose newest episode came out
// on the anime's weekday. An anime can gain an episode while a test runs.
import { animeDetailAnswer, movedEpisodePage } from './anime-detail';
import type { Origins } from './fixtures';
import { html, type Answer } from './site-server';

interface WeekAnime {
  slug: string;
  title: string;
  score: string;
  genres: readonly string[];
  episodes: number;
}

interface WeekDay {
  /** The day's name as the site writes it. */
  name: string;
  /** Platform day-of-week number, 0 = Sunday; null for the site's list without a fixed day. */
  weekday: number | null;
  anime: readonly WeekAnime[];
}

const anime = (slug: string, title: string, score: string, genres: string[], episodes: number): WeekAnime => ({
  slug,
  title,
  score,
  genres,
  episodes,
});

// In the site's order, Monday first; every weekday has something on, so every test day has a today.
export const WEEK: readonly WeekDay[] = [
  {
    name: 'Senin',
    weekday: 1,
    anime: [
      anime('ksatria-senja-sub-indo', 'Ksatria Senja', '7.91', ['action', 'fantasy'], 9),
      anime('toko-roti-ajaib-sub-indo', 'Toko Roti Ajaib', '7.45', ['slice-of-life', 'comedy'], 5),
    ],
  },
  {
    name: 'Selasa',
    weekday: 2,
    anime: [anime('kurir-antar-dunia-sub-indo', 'Kurir Antar Dunia', '7.12', ['isekai', 'comedy'], 2)],
  },
  {
    name: 'Rabu',
    weekday: 3,
    anime: [
      anime('pedang-langit-s2-sub-indo', 'Pedang Langit Season 2', '8.12', ['action', 'adventure', 'fantasy'], 7),
      anime('kafe-di-ujung-jalan-sub-indo', 'Kafe di Ujung Jalan', '7.02', ['romance'], 11),
      anime('detektif-kucing-sub-indo', 'Detektif Kucing', '', ['mystery', 'comedy'], 3),
    ],
  },
  {
    name: 'Kamis',
    weekday: 4,
    anime: [anime('robot-sawah-sub-indo', 'Robot Sawah', '6.88', ['mecha', 'comedy'], 4)],
  },
  {
    name: 'Jumat',
    weekday: 5,
    anime: [
      anime('penyihir-kota-hujan-sub-indo', 'Penyihir Kota Hujan', '8.40', ['fantasy', 'drama'], 12),
      anime('klub-panahan-sub-indo', 'Klub Panahan', '7.30', ['sports', 'school'], 6),
    ],
  },
  {
    name: 'Sabtu',
    weekday: 6,
    anime: [anime('naga-penjaga-pulau-sub-indo', 'Naga Penjaga Pulau', '8.05', ['adventure'], 20)],
  },
  {
    name: 'Minggu',
    weekday: 0,
    anime: [
      anime('orkestra-bintang-sub-indo', 'Orkestra Bintang', '7.77', ['music', 'drama'], 8),
      anime('bengkel-waktu-sub-indo', 'Bengkel Waktu', '7.64', ['sci-fi'], 10),
    ],
  },
  {
    name: 'Random',
    weekday: null,
    anime: [anime('petualangan-laut-timur-sub-indo', 'Petualangan Laut Timur', '8.77', ['adventure', 'action'], 1102)],
  },
];

const BY_SLUG = new Map(WEEK.flatMap((day) => day.anime.map((entry) => [entry.slug, { day, entry }] as const)));

/** The most recent day (today included) that falls on this weekday; three days ago for no weekday. */
function lastAiring(weekday: number | null, today: Date): Date {
  const back = weekday === null ? 3 : (today.getDay() - weekday + 7) % 7;
  return new Date(today.getFullYear(), today.getMonth(), today.getDate() - back);
}

export function schedulePage(origins: Origins): Answer {
  const days = WEEK.map((day) => {
    const items = day.anime
      .map((entry) => `<li><a href="${origins.otakudesu}/anime/${entry.slug}/">${entry.title}</a></li>`)
      .join('');
    return `<div class="kglist321"><h2>${day.name}</h2><ul>${items}</ul></div>`;
  }).join('\n');
  return html(
    `<!DOCTYPE html><html><head><title>Jadwal Rilis | Otakudesu</title></head><body><div class="venser"><div class="kgjdwl321">${days}</div></div></body></html>`,
  );
}

const EPISODE_ID = /^(.+)-episode-(\d+)$/;

/** The release week's anime, with the episodes released during the test added. */
export class AnimeWeek {
  private readonly released = new Map<string, number>();

  constructor(private readonly origins: Origins) {}

  has(slug: string): boolean {
    return BY_SLUG.has(slug);
  }

  detail(slug: string, today = new Date()): Answer | undefined {
    const found = BY_SLUG.get(slug);
    if (!found) return undefined;
    const extra = this.released.get(slug) ?? 0;
    return animeDetailAnswer(this.origins, slug, {
      title: found.entry.title,
      score: found.entry.score,
      genres: found.entry.genres,
      episodes: found.entry.episodes + extra,
      // A released episode comes out today.
      newestOn: extra > 0 ? today : lastAiring(found.day.weekday, today),
    });
  }

  /** Episodes out so far, those released during the test included; 0 for an anime not in the week. */
  episodeCount(slug: string): number {
    return (BY_SLUG.get(slug)?.entry.episodes ?? 0) + (this.released.get(slug) ?? 0);
  }

  /** The anime's detail page lists one more episode, out today. */
  release(slug: string): void {
    if (!BY_SLUG.has(slug)) throw new Error(`${slug} is not in the stand-in's release week`);
    this.released.set(slug, (this.released.get(slug) ?? 0) + 1);
  }

  /** The saved episode page, moved to an episode of a release-week anime, its neighbours its own. */
  episodePage(episodeId: string, savedPage: string): Answer | undefined {
    const [, slug = '', number = ''] = EPISODE_ID.exec(episodeId) ?? [];
    const found = BY_SLUG.get(slug);
    if (!found) return undefined;
    return html(
      movedEpisodePage(this.origins, savedPage, {
        slug,
        title: found.entry.title,
        episode: Number(number),
        episodes: this.episodeCount(slug),
      }),
    );
  }

  reset(): void {
    this.released.clear();
  }
}
