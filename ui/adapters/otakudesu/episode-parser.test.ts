import { describe, expect, it } from 'vitest';
import { page } from '../testing/page';
import { EPISODE_NOT_FOUND_TEXT, parseEpisodePage, readServerActions, type EpisodeContext } from './episode-parser';
import episodeHtml from './fixtures/episode-rezero-15.html?raw';

const context: EpisodeContext = {
  id: 'rzero-s3-episode-15-sub-indo',
  episodeUrl: 'https://otakudesu.blog/episode/rzero-s3-episode-15-sub-indo/',
  base: 'https://otakudesu.blog',
  nonce: 'f3c9a1',
  serverAction: '2a3505c93b0035d3f455df82bf976b84',
};

describe('readServerActions', () => {
  it('takes the first distinct action as the player action and the second as the nonce action', () => {
    expect(readServerActions(page(episodeHtml))).toEqual({
      serverAction: '2a3505c93b0035d3f455df82bf976b84',
      nonceAction: 'aa1208d27f29ca340c92c66d1926f13f',
    });
  });

  it('leaves the nonce action empty when the page names only one action', () => {
    expect(
      readServerActions(page('<script>$.ajax({data:{action:"one"}});$.ajax({data:{action:"one"}})</script>')),
    ).toEqual({
      serverAction: 'one',
      nonceAction: '',
    });
  });
});

describe('parseEpisodePage', () => {
  const episode = parseEpisodePage(page(episodeHtml), context);

  it('reads the heading and the neighbours', () => {
    expect(episode).toMatchObject({
      id: context.id,
      title: 'Re:Zero kara Hajimeru Isekai Seikatsu Season 3 Episode 15 Subtitle Indonesia',
      animeId: 'rezero-s3-sub-indo',
      prevEpisodeId: 'rzero-s3-episode-14-sub-indo',
      nextEpisodeId: 'rzero-s3-episode-16-sub-indo',
    });
  });

  it('offers neither excluded mirrors nor mirrors with undecodable data', () => {
    expect(episode.servers.map((server) => `${server.name} ${server.quality}`)).toEqual([
      'mega 360p',
      'filedon 480p',
      'pdrain 480p',
      'mega 720p',
      'filedon 720p',
      'otakuplay 720p',
    ]);
  });

  it('packs the mirror data, nonce, action and episode address into the token in that order', () => {
    expect(episode.servers[0]?.token).toBe(
      JSON.stringify({
        id: 178034,
        i: 2,
        q: '360p',
        nonce: 'f3c9a1',
        action: '2a3505c93b0035d3f455df82bf976b84',
        referer: context.episodeUrl,
      }),
    );
  });

  it('replaces a mirror member named like a token member in place', () => {
    const data = btoa(JSON.stringify({ action: 'old', id: 1, q: '480p' }));
    const doc = page(`<div class="venutama"><h1 class="posttl">E</h1></div>
      <div class="mirrorstream"><ul><li><a data-content="${data}">mega</a></li></ul></div>`);
    expect(JSON.parse(parseEpisodePage(doc, context).servers[0]?.token ?? '')).toEqual({
      action: context.serverAction,
      id: 1,
      q: '480p',
      nonce: 'f3c9a1',
      referer: context.episodeUrl,
    });
    expect(Object.keys(JSON.parse(parseEpisodePage(doc, context).servers[0]?.token ?? '{}'))[0]).toBe('action');
  });

  it('gives no servers without a nonce', () => {
    expect(parseEpisodePage(page(episodeHtml), { ...context, nonce: '' }).servers).toEqual([]);
  });

  it.each([
    ['the source’s own stream host', 'https://desustream.info/dstream/ondesu/hd/v2/index.php?id=1', null],
    ['another host', 'https://www.blogger.com/video.g?token=AD6v5', 'https://www.blogger.com/video.g?token=AD6v5'],
    ['a protocol-relative address', '//player.example/e/1', 'https://player.example/e/1'],
    ['a root-relative address', '/player/?id=9', 'https://otakudesu.blog/player/?id=9'],
    ['a script address', 'javascript:void(0)', null],
  ])('default player on %s', (_case, src, expected) => {
    const doc = page(`<div class="venutama"><h1 class="posttl">E</h1></div>
      <div class="player-embed"><iframe src="${src}"></iframe></div>`);
    expect(parseEpisodePage(doc, context).defaultStreamUrl).toBe(expected);
  });

  it('raises the not-found text with status 404 without a heading', () => {
    expect(() => parseEpisodePage(page('<div class="venutama"></div>'), context)).toThrow(
      expect.objectContaining({ message: EPISODE_NOT_FOUND_TEXT, status: 404 }),
    );
  });
});
