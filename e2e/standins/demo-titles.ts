// The demo's titles: a handful per site, each with a picture of its own, and the ones its searches find.
import { WEEK } from './anime-week';
import { chapterPages, type MangaScenario } from './komiku-manga';
import type { Blend } from './pictures';

/** Where a title's poster or cover is served on its site, and what it shows. */
export interface DemoPicture {
  path: string;
  blend: Blend;
}

export interface DemoAnime {
  slug: string;
  title: string;
  /** The release day, as the site writes it. */
  day: string;
  episodes: number;
  score: string;
  complete: boolean;
  poster: DemoPicture;
}

export interface DemoManga extends MangaScenario {
  kind: 'Manga' | 'Manhwa' | 'Manhua';
  genre: string;
  author: string;
  cover: DemoPicture;
}

export interface DemoMovie {
  slug: string;
  title: string;
  poster: DemoPicture;
}

// Hand-picked pairs, so no two pictures look alike.
const BLENDS: readonly Blend[] = [
  { from: '1e3a8a', to: 'f59e0b' },
  { from: '065f46', to: 'a7f3d0' },
  { from: '7c2d12', to: 'fde68a' },
  { from: '581c87', to: 'f0abfc' },
  { from: '0f172a', to: '38bdf8' },
  { from: '9f1239', to: 'fecdd3' },
  { from: '365314', to: 'facc15' },
  { from: '1f2937', to: 'f97316' },
  { from: '134e4a', to: 'fef9c3' },
  { from: '312e81', to: '86efac' },
  { from: '78350f', to: '67e8f9' },
  { from: '4c0519', to: 'c4b5fd' },
  { from: '164e63', to: 'fca5a5' },
];

const blendAt = (index: number): Blend => BLENDS[index % BLENDS.length] ?? { from: '000000', to: 'ffffff' };

/** The anime the home page lists as finished; the rest are airing. */
const COMPLETE = new Set(['naga-penjaga-pulau-sub-indo', 'bengkel-waktu-sub-indo', 'petualangan-laut-timur-sub-indo']);

/** The release week's anime: the stand-in already serves each its own episode pages. */
export const DEMO_ANIME: readonly DemoAnime[] = WEEK.flatMap((day) =>
  day.anime.map((entry) => ({ ...entry, day: day.name })),
).map((entry, index) => ({
  ...entry,
  complete: COMPLETE.has(entry.slug),
  poster: { path: `/wp-content/uploads/demo/${entry.slug}.jpg`, blend: blendAt(index) },
}));

const found = (slug: string, title: string, episodes: number, poster: string, index: number): DemoAnime => ({
  slug,
  title,
  day: '',
  episodes,
  score: '',
  complete: true,
  poster: { path: poster, blend: blendAt(index + 3) },
});

/** What the anime source's saved search page finds (for "frieren", or "Beyond Journey" through Kitsu): listed nowhere else. */
export const FOUND_ANIME: readonly DemoAnime[] = [
  found('sousou-frieren-sub-indo', 'Sousou no Frieren', 28, '/wp-content/uploads/2023/09/Frieren.jpg', 0),
  found(
    'sousou-frieren-s2-sub-indo',
    'Sousou no Frieren Season 2',
    12,
    '/wp-content/uploads/2025/12/Frieren-S2.jpg',
    1,
  ),
  found('frieren-mini-sub-indo', 'Sousou no Frieren: ●● no Mahou', 10, '/wp-content/uploads/demo/frieren-mini.jpg', 2),
];

const manga = (
  id: string,
  title: string,
  kind: DemoManga['kind'],
  genre: string,
  author: string,
  chapters: number,
  cover: string,
): Omit<DemoManga, 'cover'> & { coverPath: string } => ({
  id,
  title,
  kind,
  genre,
  author,
  // A few pages per chapter, in the three picture formats by turns, one of them on a mirror host.
  chapters: Array.from({ length: chapters }, (_, chapter) => chapterPages(4 + (chapter % 3), [1])),
  coverPath: cover,
});

const withCovers = (titles: ReturnType<typeof manga>[], offset: number): DemoManga[] =>
  titles.map(({ coverPath, ...title }, index) => ({
    ...title,
    cover: { path: coverPath, blend: blendAt(index + offset) },
  }));

const demoCover = (id: string) => `/uploads/demo/${id}.jpg`;

export const DEMO_MANGA: readonly DemoManga[] = withCovers(
  [
    manga('pendekar-pena-emas', 'Pendekar Pena Emas', 'Manga', 'Aksi', 'Raka Wibisana', 5, demoCover('pena')),
    manga(
      'dapur-rahasia-nenek',
      'Dapur Rahasia Nenek',
      'Manga',
      'Slice of Life',
      'Sari Anindya',
      3,
      demoCover('dapur'),
    ),
    manga('menara-seribu-lantai', 'Menara Seribu Lantai', 'Manhwa', 'Fantasi', 'Han Seo-jin', 6, demoCover('menara')),
    manga('kembali-ke-sekolah', 'Kembali ke Sekolah', 'Manhwa', 'Drama', 'Park Min-ah', 4, demoCover('sekolah')),
    manga('tabib-istana-giok', 'Tabib Istana Giok', 'Manhua', 'Sejarah', 'Lin Yue', 4, demoCover('tabib')),
    manga('kultivator-gunung-kabut', 'Kultivator Gunung Kabut', 'Manhua', 'Aksi', 'Zhao Feng', 5, demoCover('kabut')),
  ],
  0,
);

/** What the manga site's saved search page finds; the covers are where that page names them. */
export const FOUND_MANGA: readonly DemoManga[] = withCovers(
  [
    manga(
      'sousou-no-frieren',
      'Sousou no Frieren',
      'Manga',
      'Fantasi',
      'Yamada Kanehito',
      4,
      '/uploads/manga/frieren/cover.jpg?resize=450,235',
    ),
    manga(
      'frieren-anthology',
      'Sousou no Frieren Anthology',
      'Manga',
      'Komedi',
      'Berbagai pengarang',
      2,
      '/uploads/manga/frieren-anthology/cover.jpg',
    ),
  ],
  7,
);

/** The second source's movies, as its saved list names them; the saved movie page is Kimi no Na wa.'s. */
export const DEMO_MOVIES: readonly DemoMovie[] = [
  ['kimi-no-na-wa', 'Kimi no Na wa.'],
  ['tenki-no-ko', 'Tenki no Ko'],
  ['sousou-no-frieren-movie', 'Sousou no Frieren Movie'],
].map(([slug = '', title = ''], index) => ({
  slug,
  title,
  poster: { path: `/uploads/2016/08/${slug}.webp`, blend: blendAt(index + 9) },
}));

// A few lines of story that fit any title, so no page tells the saved page's story.
const STORIES: readonly ((title: string) => string)[] = [
  (title) => `Kisah ${title} dimulai dari satu pertemuan tak terduga yang mengubah hari-hari tokohnya.`,
  (title) => `${title} mengikuti sekelompok sahabat yang belajar bahwa keberanian datang setelah rasa takut.`,
  (title) => `Dalam ${title}, setiap bagian membawa satu masalah baru dan satu teman baru untuk menyelesaikannya.`,
];

export const storyOf = (title: string, index: number): string => (STORIES[index % STORIES.length] ?? String)(title);
