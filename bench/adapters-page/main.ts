// Times each adapter's reading of its saved pages, grown to real size, against the bare parse of
// the same page.
import { parseMangaChapter, parseMangaDetail, parseMangaList } from '../../ui/adapters/komiku/parsers';
import komikuChapter from '../../ui/adapters/komiku/fixtures/chapter-one-piece-1133.html?raw';
import komikuDetail from '../../ui/adapters/komiku/fixtures/manga-one-piece.html?raw';
import komikuList from '../../ui/adapters/komiku/fixtures/manga-list-page-2.html?raw';
import liveEpisode from '../../ui/adapters/oploverz/fixtures/live/episode-frieren-5.html?raw';
import liveMovie from '../../ui/adapters/oploverz/fixtures/live/movie-kimi-no-na-wa.html?raw';
import liveIndex from '../../ui/adapters/oploverz/fixtures/live/series-index.html?raw';
import liveSeries from '../../ui/adapters/oploverz/fixtures/live/series-frieren.html?raw';
import { parseEpisodeList, parseListing, parseMoviePage } from '../../ui/adapters/oploverz/pages';
import { readStreams } from '../../ui/adapters/oploverz/streams';
import oploverzList from '../../ui/adapters/oploverz/fixtures/movie-list-page-2.html?raw';
import oploverzMovie from '../../ui/adapters/oploverz/fixtures/movie-kimi-no-na-wa.html?raw';
import oploverzPlayer from '../../ui/adapters/oploverz/fixtures/movie-kimi-no-na-wa-player.html?raw';
import oploverzSeries from '../../ui/adapters/oploverz/fixtures/series-frieren.html?raw';
import { parseGenreCards, parseSearchCards, toListItems } from '../../ui/adapters/otakudesu/cards';
import { parseGenres, parseHome, parseSchedule, parseStatusList } from '../../ui/adapters/otakudesu/catalogue-parsers';
import { parseAnimeDetail } from '../../ui/adapters/otakudesu/detail-parser';
import { parseEpisodePage, readServerActions } from '../../ui/adapters/otakudesu/episode-parser';
import otakudesuDetail from '../../ui/adapters/otakudesu/fixtures/anime-rezero.html?raw';
import otakudesuEpisode from '../../ui/adapters/otakudesu/fixtures/episode-rezero-15.html?raw';
import otakudesuGenre from '../../ui/adapters/otakudesu/fixtures/genre-action-page-2.html?raw';
import otakudesuGenres from '../../ui/adapters/otakudesu/fixtures/genre-list.html?raw';
import otakudesuHome from '../../ui/adapters/otakudesu/fixtures/home.html?raw';
import otakudesuList from '../../ui/adapters/otakudesu/fixtures/ongoing-anime-page-3.html?raw';
import otakudesuSchedule from '../../ui/adapters/otakudesu/fixtures/jadwal-rilis.html?raw';
import otakudesuSearch from '../../ui/adapters/otakudesu/fixtures/search.html?raw';
import { parsePagination } from '../../ui/adapters/otakudesu/pagination';
import { SOURCE_ADDRESSES, type SourceKey } from '../../ui/source/sites';
import { grownPage } from './grown-page';

// The sites' current pages were saved from their default addresses, the second source's old theme
// from its former domain.
const SAVED_FROM = Object.fromEntries(SOURCE_ADDRESSES.map(({ key, defaultOrigin }) => [key, defaultOrigin])) as Record<
  SourceKey,
  string
>;
const OTAKUDESU = SAVED_FROM.otakudesu;
const OPLOVERZ = 'https://oploverz.am';
const OPLOVERZ_LIVE = SAVED_FROM.oploverz;
const KOMIKU = SAVED_FROM.komiku;

type Reader = (doc: Document) => unknown;

const cases: [string, string, Reader][] = [
  ['otakudesu front page', otakudesuHome, parseHome],
  ['otakudesu status list', otakudesuList, (doc) => [parseStatusList(doc, 'ongoing'), parsePagination(doc, 3)]],
  ['otakudesu genre list', otakudesuGenres, parseGenres],
  ['otakudesu genre page', otakudesuGenre, (doc) => [toListItems(parseGenreCards(doc)), parsePagination(doc, 2)]],
  ['otakudesu schedule', otakudesuSchedule, parseSchedule],
  ['otakudesu search', otakudesuSearch, (doc) => toListItems(parseSearchCards(doc))],
  ['otakudesu anime', otakudesuDetail, (doc) => parseAnimeDetail(doc, 'rezero-s3-sub-indo')],
  [
    'otakudesu episode',
    otakudesuEpisode,
    (doc) => {
      const { serverAction } = readServerActions(doc);
      const episodeUrl = `${OTAKUDESU}/episode/x/`;
      return parseEpisodePage(doc, { id: 'x', episodeUrl, base: OTAKUDESU, nonce: 'n', serverAction });
    },
  ],
  ['oploverz movie list', oploverzList, (doc) => parseListing(doc, OPLOVERZ)],
  ['oploverz movie', oploverzMovie, (doc) => parseMoviePage(doc, OPLOVERZ, `${OPLOVERZ}/anime/x/`)],
  ['oploverz players', oploverzPlayer, (doc) => readStreams(doc, OPLOVERZ)],
  ['oploverz series', oploverzSeries, (doc) => parseEpisodeList(doc, OPLOVERZ, `${OPLOVERZ}/anime/x/`)],
  ['oploverz A-Z list (current site)', liveIndex, (doc) => parseListing(doc, OPLOVERZ_LIVE)],
  [
    'oploverz series (current site)',
    liveSeries,
    (doc) => parseEpisodeList(doc, OPLOVERZ_LIVE, `${OPLOVERZ_LIVE}/series/sousou-no-frieren`),
  ],
  ['oploverz episode (current site)', liveEpisode, (doc) => readStreams(doc, OPLOVERZ_LIVE)],
  ['oploverz movie (current site)', liveMovie, (doc) => parseMoviePage(doc, OPLOVERZ_LIVE, `${OPLOVERZ_LIVE}/movie/x`)],
  ['komiku list', komikuList, (doc) => parseMangaList(doc, KOMIKU)],
  ['komiku title', komikuDetail, (doc) => parseMangaDetail(doc, 'one-piece-indonesia', KOMIKU)],
  ['komiku chapter', komikuChapter, (doc) => parseMangaChapter(doc, 'one-piece-chapter-1133', KOMIKU)],
];

function median(values: number[]): number {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? (sorted[middle] ?? 0) : ((sorted[middle - 1] ?? 0) + (sorted[middle] ?? 0)) / 2;
}

export interface ParseTiming {
  name: string;
  /** Size of the page parsed, in characters. */
  pageChars: number;
  /** Parses timed together in one sample. */
  repetitions: number;
  /** One bare parse and one parse with the adapter's reading, each the median over the samples, in ms. */
  bareMs: number;
  adapterMs: number;
}

/** The page clock ticks in 0.1 ms: a sample times this long a run of operations, never fewer. */
const SAMPLE_MS = 50;
const PAGE_CHARS = 150_000;

function timed(repetitions: number, operation: () => unknown): number {
  const start = performance.now();
  for (let index = 0; index < repetitions; index += 1) operation();
  return performance.now() - start;
}

/**
 * Median of `samples` timings of the bare parse and of the parse with the adapter's reading,
 * interleaved, over a real-size page; each sample repeats its operation for at least 50 ms.
 */
function measure(samples: number): ParseTiming[] {
  const parser = new DOMParser();
  return cases.map(([name, saved, read]) => {
    const html = grownPage(saved, PAGE_CHARS);
    const bareParse = () => parser.parseFromString(html, 'text/html');
    const fullParse = () => read(parser.parseFromString(html, 'text/html'));
    // Warms the parser and the code up, and finds how many parses fill a sample.
    timed(5, fullParse);
    const repetitions = Math.max(1, Math.ceil(SAMPLE_MS / (timed(5, bareParse) / 5)));
    const bare: number[] = [];
    const full: number[] = [];
    for (let sample = 0; sample < samples; sample += 1) {
      bare.push(timed(repetitions, bareParse) / repetitions);
      full.push(timed(repetitions, fullParse) / repetitions);
    }
    return { name, pageChars: html.length, repetitions, bareMs: median(bare), adapterMs: median(full) };
  });
}

Object.assign(window, { measureParsing: measure });
