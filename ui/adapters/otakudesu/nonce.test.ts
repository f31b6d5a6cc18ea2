import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { formFields, html, json, serveSites, type RecordedRequest } from '../testing/site-host';
import { present } from '../testing/present';
import { fetchEpisode } from './anime';
import episodeHtml from './fixtures/episode-rezero-15.html?raw';
import { ACTION_LIFE_MS, KEPT_NONCE_KEY, NONCE_LIFE_MS } from './nonce';
import { NO_PLAYER_TEXT, resolveStream } from './stream';
import { AJAX, EPISODE_ID, EPISODE_URL, NONCE_ACTION, SERVER_ACTION } from './testing/episode';

const MOVED_ACTION = 'bb5e0c1d9f2a';
const PLAYER = btoa('<iframe src="https://mega.nz/embed/xYz#k"></iframe>');

/**
 * The episode page naming `site.action` for its nonces; the endpoint hands out n1, n2… for that
 * action, answers others as the real one does, and serves players only for `site.accepted` nonces.
 * `site.noncesAtPage` holds, for each episode page answered, how many nonce posts had come by then.
 */
function nonceSite() {
  const site = {
    action: NONCE_ACTION,
    issued: 0,
    accepted: new Set<string>(),
    nonceAnswer: null as Response | null,
    refusal: json({ success: false, data: null }),
    noncesAtPage: [] as number[],
  };
  const host = serveSites((url, request) => {
    if (url.href === EPISODE_URL) {
      site.noncesAtPage.push(noncePosts(host.requests).length);
      return html(episodeHtml.replaceAll(NONCE_ACTION, site.action));
    }
    if (url.href !== AJAX) return undefined;
    const fields = new Map(formFields(request));
    if (fields.get('action') === site.action) {
      if (site.nonceAnswer) return site.nonceAnswer.clone();
      site.issued += 1;
      return json({ data: `n${site.issued}` });
    }
    if (fields.get('action') === SERVER_ACTION && site.accepted.has(fields.get('nonce') ?? ''))
      return json({ data: PLAYER });
    return site.refusal.clone();
  });
  return { site, host };
}

const noncePosts = (requests: RecordedRequest[]) =>
  requests.filter((request) => request.method === 'POST' && !formFields(request).some(([name]) => name === 'nonce'));
const playerPosts = (requests: RecordedRequest[]) =>
  requests.filter((request) => formFields(request).some(([name]) => name === 'nonce'));

async function tokenNonce(): Promise<unknown> {
  const episode = await fetchEpisode(EPISODE_ID);
  return JSON.parse(present(episode.servers[0], 'server').token).nonce;
}

async function megaServer() {
  const episode = await fetchEpisode(EPISODE_ID);
  return present(
    episode.servers.find((server) => server.name === 'mega'),
    'mega',
  );
}

beforeEach(() => {
  localStorage.clear();
  vi.useFakeTimers({ toFake: ['Date'] });
  vi.setSystemTime(new Date('2026-03-01T10:00:00Z'));
});
afterEach(() => vi.useRealTimers());

describe('the kept nonce', () => {
  it.each([
    ['a moment later', 1_000, 'n1', 1],
    ['just within its life', NONCE_LIFE_MS - 1, 'n1', 1],
    ['once its life is over', NONCE_LIFE_MS, 'n2', 2],
    ['after the clock went back', -1_000, 'n2', 2],
  ])('serves the next episode %s', async (_case, later, nonce, asked) => {
    const { host } = nonceSite();
    expect(await tokenNonce()).toBe('n1');
    vi.setSystemTime(Date.now() + later);
    expect(await tokenNonce()).toBe(nonce);
    expect(noncePosts(host.requests)).toHaveLength(asked);
  });

  it.each([
    ['alongside the episode page while its action is known', NONCE_LIFE_MS, [0, 2]],
    ['after the episode page once its action is a week old', ACTION_LIFE_MS, [0, 1]],
  ])('asks for an expired one %s', async (_case, later, noncesAtPage) => {
    const { site, host } = nonceSite();
    await fetchEpisode(EPISODE_ID);
    vi.setSystemTime(Date.now() + later);
    expect(await tokenNonce()).toBe('n2');
    expect(site.noncesAtPage).toEqual(noncesAtPage);
    expect(noncePosts(host.requests)).toHaveLength(2);
  });

  it.each([
    ['still fresh', 1_000],
    ['expired', NONCE_LIFE_MS],
  ])('is asked for afresh when the page names another action, the kept one %s', async (_case, later) => {
    const { site, host } = nonceSite();
    await fetchEpisode(EPISODE_ID);
    vi.setSystemTime(Date.now() + later);
    site.action = MOVED_ACTION;
    expect(await tokenNonce()).toBe('n2');
    expect(formFields(present(noncePosts(host.requests).at(-1), 'nonce post'))).toEqual([['action', MOVED_ACTION]]);
    // The new action is the one kept.
    expect(await tokenNonce()).toBe('n2');
  });

  it('is not used for another source base', async () => {
    const { host } = nonceSite();
    await fetchEpisode(EPISODE_ID);
    const kept: unknown = JSON.parse(localStorage.getItem(KEPT_NONCE_KEY) ?? 'null');
    localStorage.setItem(KEPT_NONCE_KEY, JSON.stringify({ ...(kept as object), base: 'https://otakudesu.cloud' }));
    expect(await tokenNonce()).toBe('n2');
    expect(noncePosts(host.requests)).toHaveLength(2);
  });

  it.each([
    ['an error', new Response('', { status: 500 })],
    ['no nonce', json({ success: false, data: null })],
    ['an empty nonce', json({ data: '' })],
  ])('keeps nothing when the endpoint answers %s', async (_case, answer) => {
    const { site, host } = nonceSite();
    site.nonceAnswer = answer;
    await fetchEpisode(EPISODE_ID);
    expect(localStorage.getItem(KEPT_NONCE_KEY)).toBeNull();
    site.nonceAnswer = null;
    expect(await tokenNonce()).toBe('n1');
    expect(noncePosts(host.requests)).toHaveLength(2);
  });
});

describe('a refused nonce', () => {
  it.each([
    ['with empty data', { success: false, data: null }],
    ['without data', { success: false }],
  ])('answered %s is renewed and the player asked for once more, the new one kept', async (_case, refusal) => {
    const { site, host } = nonceSite();
    site.refusal = json(refusal);
    const server = await megaServer();
    site.accepted.add('n2');
    expect(await resolveStream(server)).toEqual({ kind: 'embed', url: 'https://mega.nz/embed/xYz#k' });
    expect(playerPosts(host.requests).map((post) => new Map(formFields(post)).get('nonce'))).toEqual(['n1', 'n2']);
    expect(await tokenNonce()).toBe('n2');
  });

  it('is renewed only once when the endpoint refuses every nonce', async () => {
    const { host } = nonceSite();
    await expect(resolveStream(await megaServer())).rejects.toThrow(NO_PLAYER_TEXT);
    expect(playerPosts(host.requests)).toHaveLength(2);
  });

  it('is neither posted again nor kept when the endpoint hands it out again', async () => {
    const { site, host } = nonceSite();
    const server = await megaServer();
    site.nonceAnswer = json({ data: 'n1' });
    await expect(resolveStream(server)).rejects.toThrow(NO_PLAYER_TEXT);
    expect(playerPosts(host.requests)).toHaveLength(1);
    expect(localStorage.getItem(KEPT_NONCE_KEY)).toBeNull();
  });

  it('is not renewed for an answer that has data, a mirror without a player', async () => {
    const { site, host } = nonceSite();
    site.refusal = json({ data: btoa('<p>Video dihapus</p>') });
    await expect(resolveStream(await megaServer())).rejects.toThrow(NO_PLAYER_TEXT);
    expect(noncePosts(host.requests)).toHaveLength(1);
  });
});
