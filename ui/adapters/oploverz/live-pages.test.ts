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

  it('yields title, poster, facts without empty ones, and genres from the genre row', () => {
    expect(series).toMatchObject({
      title: 'Sousou no Frieren',
      posterUrl: 'https://anime.oploverz.ac/storage/posters/sousou-no-frieren.webp',
      facts: [
        { label: 'Tipe', value: 'Serial TV' },
        { label: 'Studio', value: 'Madhouse' },
        { label: 'Tanggal Rilis', value: '29 September 2023' },
        { label: 'Status', value: 'Selesai' },
        { label: 'Skor', value: '9.3 / 10.00' },
        { label: 'Durasi', value: '24 min' },
      ],
      genres: [
        { id: 'adventure', title: 'Adventure' },
        { id: 'drama', title: 'Drama' },
        { id: 'fantasy', title: 'Fantasy' },
        { id: 'shounen', title: 'Shounen' },
      ],
    });
  });

  it('yields the synopsis paragraphs, and the data’s description when the markup has none', () => {
    const paragraphs = ['Petualangan sang pahlawan telah usai.', 'Elf penyihir Frieren berangkat lagi.'];
    expect(series.synopsis).toEqual(paragraphs);
    const withoutSection = seriesHtml.replace(/<h2[^>]*>Sinopsis<\/h2>/, '');
    expect(parseTitlePage(page(withoutSection), BASE, SERIES).synopsis).toEqual(paragraphs);
  });

  it('yields whole-numbered episodes newest first; an "- END" suffix keeps the number', () => {
    // A link to another series' episode 5, listed first, is not this series' episode.
    const withOther = seriesHtml.replace(
      '<h2 class="mb-2 text-lg font-semibold">Daftar Episode</h2>',
      '<h2>Daftar Episode</h2><a href="/series/sousou-no-frieren-s2/episode/5"><span>Episode 5</span></a>',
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
  it('yields its four players with the qualities their labels name', () => {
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

  it('drops player addresses that are not http or https', () => {
    const data =
      '[{type:"data",data:{streamUrl:[{source:"A 360p",url:"javascript:alert(1)"},{source:"B",url:"/e/x"}]}}]';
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

  it('yields facts under the app’s labels, genres by name, synopsis, poster, and itself as the player page', () => {
    expect(parseMoviePage(page(movieHtml), BASE, url)).toEqual({
      title: 'Kimi no Na wa.',
      posterUrl: 'https://cdn.oplocdn.example/posters/kimi-no-na-wa.webp',
      synopsis: [
        'Mitsuha Miyamizu, gadis SMA di desa pegunungan, bermimpi menjadi pemuda Tokyo.',
        'Taki Tachibana pun memimpikan hidupnya.',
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
      episodeUrl: url,
    });
  });

  it('has no player page when it offers no player', () => {
    const bare = withData(movieHtml, '[]').replace(/<iframe[^>]*><\/iframe>/, '');
    expect(parseMoviePage(page(bare), BASE, url).episodeUrl).toBeNull();
  });

  it('fails with 404 when the page has no title, whatever its data holds', () => {
    const untitled = withData(movieHtml, 'broken').replace(/<h1[^>]*>.*<\/h1>/, '');
    expect(() => parseMoviePage(page(untitled), BASE, url)).toThrow(
      expect.objectContaining({ message: MOVIE_NOT_FOUND_TEXT, status: 404 }),
    );
  });
});
