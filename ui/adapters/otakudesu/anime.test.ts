import { QueryClient } from '@tanstack/react-query';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { silence } from '../../source/testing/scripted-host';
import { formFields, html, json, serveSites } from '../testing/site-host';
import { present } from '../testing/present';
import { fetchAnimeDetail, fetchEpisode } from './anime';
import { fetchHome } from './catalogue';
import episodeHtml from './fixtures/episode-rezero-15.html?raw';
import homeHtml from './fixtures/home.html?raw';
import animeHtml from './fixtures/anime-rezero.html?raw';
import { pagePath } from '../common';
import { animeDetailQuery, animeKeys } from './queries';
import { NO_PLAYER_TEXT, resolveStream } from './stream';
import { AJAX, BASE, EPISODE_ID, EPISODE_URL, NONCE_ACTION, SERVER_ACTION } from './testing/episode';

// A nonce kept by one test would spare the next its nonce request.
beforeEach(() => localStorage.clear());

function playerAnswer(fragment: string) {
  return json({ data: btoa(fragment) });
}

/** The episode page, its nonce, and a player per mirror as `players` says. */
function episodeSite(players: (fields: Map<string, string>) => Response | Promise<Response> | undefined) {
  return serveSites((url, request) => {
    if (url.href === EPISODE_URL) return html(episodeHtml);
    if (url.href !== AJAX || request.method !== 'POST') return undefined;
    const fields = new Map(formFields(request));
    if (fields.get('action') === NONCE_ACTION) return json({ data: 'f3c9a1' });
    return players(fields);
  });
}

describe('fetchEpisode', () => {
  it('asks the endpoint for a nonce with the episode as referrer and gives tokens carrying it', async () => {
    const host = episodeSite(() => undefined);
    const episode = await fetchEpisode(EPISODE_ID);
    const noncePost = present(
      host.requests.find((request) => request.method === 'POST'),
      'nonce post',
    );
    expect(formFields(noncePost)).toEqual([['action', NONCE_ACTION]]);
    expect(noncePost.headers).toMatchObject({ Referer: EPISODE_URL, Origin: BASE });
    expect(episode.servers).toHaveLength(6);
    expect(JSON.parse(present(episode.servers[0], 'server').token)).toMatchObject({
      nonce: 'f3c9a1',
      action: SERVER_ACTION,
      referer: EPISODE_URL,
    });
  });

  it.each([
    ['answers an error', () => new Response('', { status: 500 })],
    ['answers without data', () => json({ success: false })],
  ])('gives no servers when the nonce request %s', async (_case, nonceAnswer) => {
    serveSites((url) => (url.href === EPISODE_URL ? html(episodeHtml) : nonceAnswer()));
    const episode = await fetchEpisode(EPISODE_ID);
    expect(episode.title).toMatch(/Episode 15/);
    expect(episode.servers).toEqual([]);
  });

  it('passes a cancellation during the nonce request on', async () => {
    const controller = new AbortController();
    serveSites((url) => {
      if (url.href === EPISODE_URL) return html(episodeHtml);
      controller.abort(new DOMException('left the page', 'AbortError'));
      return silence();
    });
    await expect(fetchEpisode(EPISODE_ID, controller.signal)).rejects.toMatchObject({ name: 'AbortError' });
  });
});

describe('resolveStream', () => {
  async function firstServerNamed(name: string) {
    const episode = await fetchEpisode(EPISODE_ID);
    return present(
      episode.servers.find((server) => server.name === name),
      name,
    );
  }

  it('posts the mirror fields, nonce and action in token order with the episode as referrer', async () => {
    const host = episodeSite(() => playerAnswer('<iframe src="https://mega.nz/embed/xYz#k"></iframe>'));
    const source = await resolveStream(await firstServerNamed('mega'));
    expect(source).toEqual({ kind: 'embed', url: 'https://mega.nz/embed/xYz#k' });
    const post = present(host.requests.at(-1), 'post');
    expect(formFields(post)).toEqual([
      ['id', '178034'],
      ['i', '2'],
      ['q', '360p'],
      ['nonce', 'f3c9a1'],
      ['action', SERVER_ACTION],
    ]);
    expect(post.headers.Referer).toBe(EPISODE_URL);
  });

  it.each([
    ['data that is not base64', json({ data: '*** bukan ***' })],
    ['a fragment without a frame', playerAnswer('<p>Video dihapus</p>')],
    ['no data at all', json({})],
  ])('fails with the no-player text for %s', async (_case, answer) => {
    episodeSite(() => answer.clone());
    await expect(resolveStream(await firstServerNamed('mega'))).rejects.toThrow(NO_PLAYER_TEXT);
  });

  it('upgrades a Filedon player to its direct MP4 file', async () => {
    const state = JSON.stringify({
      props: { url: 'https://cdn.filedon.co/v/ab.mp4', files: { mime_type: 'video/mp4' } },
    });
    serveSites((url, request) => {
      if (url.hostname === 'filedon.co')
        return html(`<div id="app" data-page="${state.replaceAll('"', '&quot;')}"></div>`);
      if (url.href === EPISODE_URL) return html(episodeHtml);
      const fields = new Map(formFields(request));
      return fields.get('action') === NONCE_ACTION
        ? json({ data: 'n' })
        : playerAnswer('<iframe src="https://filedon.co/embed/ab"></iframe>');
    });
    expect(await resolveStream(await firstServerNamed('filedon'))).toEqual({
      kind: 'video',
      url: 'https://cdn.filedon.co/v/ab.mp4',
    });
  });

  describe('with a Filedon page that never answers', () => {
    beforeEach(() => vi.useFakeTimers());
    afterEach(() => vi.useRealTimers());

    it('falls back to the player page after the time-out', async () => {
      serveSites((url, request) => {
        if (url.hostname === 'filedon.co') return silence();
        if (url.href === EPISODE_URL) return html(episodeHtml);
        return new Map(formFields(request)).get('action') === NONCE_ACTION
          ? json({ data: 'n' })
          : playerAnswer('<iframe src="https://filedon.co/embed/ab"></iframe>');
      });
      const server = await firstServerNamed('filedon');
      const source = resolveStream(server);
      await vi.advanceTimersByTimeAsync(20_000);
      expect(await source).toEqual({ kind: 'embed', url: 'https://filedon.co/embed/ab' });
    });
  });
});

describe('ids with reserved characters', () => {
  it.each([
    ['fate/zero', 'fate%2Fzero'],
    ['what?', 'what%3F'],
    ['c#', 'c%23'],
  ])('request %s as one path segment', async (id, segment) => {
    const host = serveSites(() => html(animeHtml));
    await fetchAnimeDetail(id);
    expect(host.requests.at(-1)?.url).toBe(`${BASE}/anime/${segment}/`);
  });
});

describe('an escaped slug from a list card', () => {
  it('keeps one id from the card through the detail query and the in-app path, requesting it encoded once', async () => {
    const host = serveSites((url) => {
      if (url.pathname === '/') return html(homeHtml);
      if (url.pathname.startsWith('/anime/')) return html(animeHtml);
      return undefined;
    });
    const card = present(
      (await fetchHome()).ongoing.find((item) => item.title === 'Yume∞Mita'),
      'card',
    );
    expect(card.id).toBe('yume∞mita-sub-indo');

    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    await client.fetchQuery(animeDetailQuery(card.id));
    expect(host.requests.at(-1)?.url).toBe(`${BASE}/anime/yume%E2%88%9Emita-sub-indo/`);

    // The router decodes the path segment once; the detail page's id must meet the same cache entry.
    const routeId = decodeURIComponent(pagePath(card.id).slice('/anime/'.length));
    expect(client.getQueryData(animeKeys.detail(routeId))).toMatchObject({ id: card.id });
    expect(host.requests.filter((request) => request.url.includes('/anime/'))).toHaveLength(1);
  });
});
