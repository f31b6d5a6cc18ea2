import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import episodeHtml from './fixtures/live/episode-frieren-5.html?raw';
import movieHtml from './fixtures/live/movie-kimi-no-na-wa.html?raw';
import seriesHtml from './fixtures/live/series-frieren.html?raw';
import indexHtml from './fixtures/live/series-index.html?raw';
import { parseTitlePage } from './live-pages';
import { parseEpisodeList, parseListing, parseMoviePage } from './pages';
import { MOVIE_NOT_FOUND_TEXT } from './parsers';
import { qualityOf, readStreams } from './streams';

const BASE = 'https://anime.oploverz.ac';
const SERIES = `${BASE}/series/sousou-no-frieren`;

/** The page with its start-up data replaced, as a page whose data cannot be read. */
function withData(html: string, data: string): string {
  return html.replace(/data: \[.*\],\n/, `data: ${data},\n`);
}

describe('the A–Z list', () => {
  const items = parseListing(page(indexHtml), BASE);

  it('yields series and movies apart, each once, only on the own origin', () => {
    const kinds = (type: string) => items.filter((item) => item.type === type).map((item) => [item.slug, item.title]);
    expect(kinds('Series')).toEqual([
      ['ao-no-hako', 'Ao no Hako'],
      ['kusuriya-no-hitorigoto', 'Kusuriya no Hitorigoto'],
      ['re-zero-kara-hajimeru-isekai-seikatsu-season-3', 'Re:Zero kara Hajimeru Isekai Seikatsu Season 3'],
      ['sousou-no-frieren', 'Sousou no Frieren'],
      ['sousou-no-frieren-s2', 'Sousou no Frieren Season 2'],
    ]);
    expect(kinds('Movie')).toEqual([
      ['kimi-no-na-wa', 'Kimi no Na wa.'],
      ['sousou-no-frieren-movie', 'Sousou no Frieren Movie'],
      ['tenki-no-ko', 'Tenki no Ko'],
    ]);
  });

  it('keeps the address of each title page', () => {
    expect(items.find((item) => item.slug === 'kimi-no-na-wa')).toEqual({
      title: 'Kimi no Na wa.',
      url: 'https://anime.oploverz.ac/movie/kimi-no-na-wa',
      slug: 'kimi-no-na-wa',
      posterUrl: null,
      type: 'Movie',
    });
  });
});

describe('a series page', () => {
  const series = parseTitlePage(page(seriesHtml), BASE, SERIES);

  it('yields the document’s title, never the layout’s og:title before the title’s own', () => {
    expect(series.title).toBe('Sousou no Frieren');
  });

  it.each([
    ['the document title is gone', /<title>.*<\/title>/, '', 'Sousou no Frieren'],
    ['the document title names only the site', /<title>.*<\/title>/, '<title>Oploverz</title>', 'Sousou no Frieren'],
    [
      'only the layout’s og:title is left',
      /<title>.*<\/title>|<meta property="og:title" content="Sousou[^>]*>/g,
      '',
      '',
    ],
  ])('takes the title’s own og:title, and never the layout’s, when %s', (_case, pattern, replacement, title) => {
    expect(parseTitlePage(page(seriesHtml.replace(pattern, replacement)), BASE, SERIES).title).toBe(title);
  });

  it('yields every fact of the plain rows but empty ones, and the genre names between comment nodes', () => {
    expect(series.facts).toEqual([
      { label: 'Tipe', value: 'Serial TV' },
      { label: 'Studio', value: 'Madhouse' },
      { label: 'Tanggal Rilis', value: '29 September 2023' },
      { label: 'Status', value: 'Selesai' },
      { label: 'Skor', value: '9.3 / 10.00' },
      { label: 'Durasi', value: '24 min' },
    ]);
    expect(series.genres).toEqual([
      { id: 'adventure', title: 'Adventure' },
      { id: 'drama', title: 'Drama' },
      { id: 'fantasy', title: 'Fantasy' },
      { id: 'shounen', title: 'Shounen' },
    ]);
  });

  it('parts genre names by comment nodes alone, and keeps a name of several words whole', () => {
    const genres = '<li>Genre: <!--[-->Slice of Life<!---->Comedy<!--]--></li>';
    const withGenres = seriesHtml.replace(/<li>Genre: .*?<\/li>/, genres);
    expect(parseTitlePage(page(withGenres), BASE, SERIES).genres).toEqual([
      { id: 'slice-of-life', title: 'Slice of Life' },
      { id: 'comedy', title: 'Comedy' },
    ]);
  });

  it('yields the paragraph before the facts, never the site’s blurb', () => {
    expect(series.synopsis).toEqual([
      'Petualangan sang pahlawan telah usai, tetapi bagi elf penyihir Frieren perjalanan baru saja dimulai. Ia berangkat lagi untuk memahami manusia.',
    ]);
  });

  it('falls back to the title’s own og:description, then the description in the page’s data', () => {
    const withoutParagraph = seriesHtml.replace(/<p class="text-sm leading-relaxed[^>]*>.*?<\/p>/, '');
    expect(parseTitlePage(page(withoutParagraph), BASE, SERIES).synopsis).toEqual([
      'Petualangan sang pahlawan telah usai, tetapi bagi elf penyihir Frieren perjalanan baru saja dimulai.',
    ]);
    const withoutOwnMeta = withoutParagraph.replace(/<meta property="og:description" content="Petualangan[^>]*>/, '');
    expect(parseTitlePage(page(withoutOwnMeta), BASE, SERIES).synopsis).toEqual([
      'Petualangan sang pahlawan telah usai.',
      'Elf penyihir Frieren berangkat lagi.',
    ]);
    const withoutPageDescription = withoutOwnMeta.replace(/description:"Petualangan[^"]*",/, '');
    expect(parseTitlePage(page(withoutPageDescription), BASE, SERIES).synopsis).toEqual([]);
  });

  it('yields the cover named after the slug, never a banner above it, even one named after the title', () => {
    expect(series.posterUrl).toBe('https://cdn.oplocdn.example/uploads/2023/09/sousou-no-frieren.webp');
    const otherCover = 'https://cdn.oplocdn.example/uploads/other.webp';
    const withoutCover = seriesHtml.replace(/<img src="[^"]*" alt="cover-[^>]*>/, '');
    const headPicture = withoutCover.replace(/(og:image" content=")[^"]*/, `$1${otherCover}`);
    expect(parseTitlePage(page(headPicture), BASE, SERIES).posterUrl).toBe(otherCover);
    const bare = withoutCover.replace(/<meta property="og:image"[^>]*>/, '');
    expect(parseTitlePage(page(bare), BASE, SERIES).posterUrl).toBeNull();
  });

  it('yields the "Tonton Sekarang" link as the page that plays the title', () => {
    expect(series.watchUrl).toBe('https://anime.oploverz.ac/series/sousou-no-frieren/episode/1');
    const elsewhere = seriesHtml.replace(
      'href="/series/sousou-no-frieren/episode/1" class="w-fit"',
      'href="https://other.example/x"',
    );
    expect(parseTitlePage(page(elsewhere), BASE, SERIES).watchUrl).toBeNull();
  });

  it('yields whole-numbered episodes newest first; an "- END" suffix keeps the number', () => {
    // A link to another series' episode 5, listed first, is not this series' episode.
    const withOther = seriesHtml.replace(
      '<div class="mt-8 flex flex-col divide-y divide-zinc-800">',
      '$&<a href="/series/sousou-no-frieren-s2/episode/5"><span>Episode 5</span></a>',
    );
    expect(parseEpisodeList(page(withOther), BASE, SERIES)).toEqual([
      { number: 28, url: 'https://anime.oploverz.ac/series/sousou-no-frieren/episode/28' },
      { number: 27, url: 'https://anime.oploverz.ac/series/sousou-no-frieren/episode/27' },
      { number: 5, url: 'https://anime.oploverz.ac/series/sousou-no-frieren/episode/5' },
      { number: 1, url: 'https://anime.oploverz.ac/series/sousou-no-frieren/episode/1' },
    ]);
  });
});

describe('streams of an episode page', () => {
  it('yields its own episode’s four players, not those of the episode list its data names first', () => {
    expect(episodeHtml.indexOf('Episodes:{data:[{')).toBeLessThan(episodeHtml.indexOf('episode:{'));
    expect(readStreams(page(episodeHtml), BASE)).toEqual([
      { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrn5-360', quality: '360p' },
      { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrn5-480', quality: '480p' },
      { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrn5-720', quality: '720p' },
      { url: 'https://play.oplocdn.example/e/frn5-1080?sub=id&autoplay=1', quality: '1080p' },
    ]);
  });

  it.each([
    ['data that is not a literal', '[null,{type:"data",data:{episode:{streamUrl:[{url:location.href}]}}}]'],
    ['data nested beyond the limit', '['.repeat(200) + ']'.repeat(200)],
    ['data without players', '[null,{type:"data",data:{episode:{streamUrl:[]}}}]'],
    [
      'data naming players only in the episode list',
      '[null,{type:"data",data:{Episodes:{data:[{episode:5,streamUrl:[{source:"720p",url:"https://x.example/e/6"}]}]}}}]',
    ],
  ])('falls back to the rendered player for %s', (_case, data) => {
    expect(readStreams(page(withData(episodeHtml, data)), BASE)).toEqual([
      { url: 'https://www.blogger.com/video.g?token=AD6v5dzFrn5-720', quality: '' },
    ]);
  });

  it('reads the rendered player from the body of a page without a main element', () => {
    const plain = withData(episodeHtml, 'oops').replace(/<\/?main[^>]*>/g, '');
    expect(readStreams(page(plain), BASE).map((stream) => stream.url)).toEqual([
      'https://www.blogger.com/video.g?token=AD6v5dzFrn5-720',
    ]);
  });

  it('yields the own record’s players where the episode list before it names each entry’s episode', () => {
    const data =
      '[{type:"data",data:{Episodes:{data:[{episode:6,streamUrl:[{source:"720p",url:"https://x.example/e/6"}]}]},' +
      'episode:{streamUrl:[{source:"720p",url:"https://x.example/e/5"}]}}}]';
    expect(readStreams(page(withData(episodeHtml, data)), BASE)).toEqual([
      { url: 'https://x.example/e/5', quality: '720p' },
    ]);
  });

  it('drops player addresses that are not http or https', () => {
    const data =
      '[{type:"data",data:{episode:{streamUrl:[{source:"A 360p",url:"javascript:alert(1)"},{source:"B",url:"/e/x"}]}}}]';
    expect(readStreams(page(withData(episodeHtml, data)), BASE)).toEqual([
      { url: 'https://anime.oploverz.ac/e/x', quality: '' },
    ]);
  });

  it('gives nothing when neither the data nor the markup names a player', () => {
    const bare = withData(episodeHtml, 'oops').replace(/<iframe[^>]*><\/iframe>/, '');
    expect(readStreams(page(bare), BASE)).toEqual([]);
  });

  it.each([
    ['Nonton Online 720p', '720p'],
    ['Nonton Online 1080P', '1080p'],
    ['Nonton Online', ''],
    ['Server 72p', ''],
  ])('reads the quality of %s as "%s"', (label, quality) => {
    expect(qualityOf(label)).toBe(quality);
  });
});

describe('a movie page', () => {
  const url = `${BASE}/movie/kimi-no-na-wa`;

  it('yields facts under the app’s labels, genres, synopsis, cover, and its "Tonton Sekarang" page', () => {
    expect(parseMoviePage(page(movieHtml), BASE, url)).toEqual({
      title: 'Kimi no Na wa.',
      posterUrl: 'https://cdn.oplocdn.example/uploads/2016/08/kimi-no-na-wa.webp',
      synopsis: [
        'Mitsuha, gadis SMA di desa pegunungan Itomori, bermimpi menjadi pemuda Tokyo. Taki Tachibana pun memimpikan hidupnya.',
      ],
      genres: [
        { id: 'drama', title: 'Drama' },
        { id: 'romance', title: 'Romance' },
        { id: 'supernatural', title: 'Supernatural' },
      ],
      info: [
        { label: 'Type', value: 'Movie' },
        { label: 'Studio', value: 'CoMix Wave Films' },
        { label: 'Status', value: 'Selesai' },
        { label: 'Duration', value: '1 hr. 46 min' },
      ],
      episodeUrl: `${BASE}/series/kimi-no-na-wa/episode/1`,
    });
  });

  it('is not its own player page for the players its data’s episode list names', () => {
    const bare = movieHtml.replace(/<a href="\/series\/[^"]*\/episode\/[^"]*"[^>]*>.*?<\/a>/g, '');
    expect(bare).toContain('streamUrl:[');
    expect(parseMoviePage(page(bare), BASE, url).episodeUrl).toBeNull();
  });

  it('fails with 404 when the page has no title, whatever its data holds', () => {
    const untitled = movieHtml.replace(/<title>.*<\/title>|<meta property="og:title" content="Kimi[^>]*>/g, '');
    expect(() => parseMoviePage(page(untitled), BASE, url)).toThrow(
      expect.objectContaining({ message: MOVIE_NOT_FOUND_TEXT, status: 404 }),
    );
  });
});
