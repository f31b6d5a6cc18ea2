import { act, cleanup, fireEvent, render } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { present } from '../../adapters/testing/present';
import { CONTROLS_AT_LATEST_MS } from './useControlsAfterFirstFrame';
import { KEPT_VIDEO_ORIGIN_KEY } from './videoOrigin';
import { VideoPlayer } from './VideoPlayer';

const FILE = 'https://cdn.filedon.co/v/ab.mp4';

/** The player waiting for its address, the `src` values its element was given, and a way to answer early. */
function waitingPlayer() {
  let answer: (address: string | null) => void = () => undefined;
  const early = new Promise<string | null>((done) => (answer = done));
  const player = (url: string | null) => (
    <MemoryRouter>
      <VideoPlayer url={url} early={early} episodeId="e1" nextEpisodeId={null} onError={() => undefined} />
    </MemoryRouter>
  );
  const view = render(player(null));
  const video = present(view.container.querySelector('video'), 'video');
  const given: (string | null)[] = [];
  new MutationObserver((records) => records.forEach(() => given.push(video.getAttribute('src')))).observe(video, {
    attributeFilter: ['src'],
  });
  return {
    video,
    given,
    arrive: (address: string | null) => act(async () => answer(address)),
    render: (url: string | null) => act(async () => view.rerender(player(url))),
  };
}

describe('VideoPlayer waiting for its address', () => {
  afterEach(cleanup);

  afterEach(() => localStorage.clear());

  it('starts loading an early address before the page renders it, and is not given it again', async () => {
    const player = waitingPlayer();
    expect(player.video.hidden).toBe(true);
    await player.arrive(FILE);
    expect(player.video.getAttribute('src')).toBe(FILE);
    expect(player.video.hidden).toBe(false);
    expect(localStorage.getItem(KEPT_VIDEO_ORIGIN_KEY)).toBe('https://cdn.filedon.co');
    await player.render(FILE);
    expect(player.given).toEqual([FILE]);
  });

  it('is given the address once when the page renders it before the early answer comes', async () => {
    const player = waitingPlayer();
    await player.render(FILE);
    expect(localStorage.getItem(KEPT_VIDEO_ORIGIN_KEY)).toBe('https://cdn.filedon.co');
    await player.arrive(FILE);
    expect(player.given).toEqual([FILE]);
    expect(player.video.hidden).toBe(false);
  });

  it('stays hidden without an address when the early answer is no direct video', async () => {
    const player = waitingPlayer();
    await player.arrive(null);
    expect(player.video.hasAttribute('src')).toBe(false);
    expect(player.video.hidden).toBe(true);
  });
});

describe('VideoPlayer controls', () => {
  afterEach(() => {
    cleanup();
    vi.useRealTimers();
  });

  const fakeClocks = () =>
    vi.useFakeTimers({ toFake: ['setTimeout', 'clearTimeout', 'requestAnimationFrame', 'cancelAnimationFrame'] });

  /** A player given its address, with fake clocks, and whether its controls show after `steps`. */
  async function controlsAfter(steps: (video: HTMLVideoElement) => void) {
    fakeClocks();
    const player = waitingPlayer();
    await player.render(FILE);
    const before = player.video.controls;
    act(() => steps(player.video));
    return { before, after: player.video.controls };
  }

  it.each<[string, boolean, (video: HTMLVideoElement) => void]>([
    ['the load just started', false, (v) => fireEvent(v, new Event('loadstart'))],
    ['playing began, before its frame is drawn', false, (v) => fireEvent(v, new Event('playing'))],
    [
      'playing began and its frame was drawn',
      true,
      (v) => {
        fireEvent(v, new Event('playing'));
        vi.advanceTimersToNextFrame();
        vi.advanceTimersByTime(1);
      },
    ],
    ['it paused before playing', true, (v) => fireEvent(v, new Event('pause'))],
    ['its load failed', true, (v) => fireEvent(v, new Event('error'))],
    [
      'the load started and nothing played for almost the longest wait',
      false,
      (v) => {
        fireEvent(v, new Event('loadstart'));
        vi.advanceTimersByTime(CONTROLS_AT_LATEST_MS - 1);
      },
    ],
    [
      'the load started and nothing played for the longest wait',
      true,
      (v) => {
        fireEvent(v, new Event('loadstart'));
        vi.advanceTimersByTime(CONTROLS_AT_LATEST_MS);
      },
    ],
  ])('when %s, shows its native controls: %s', async (_, shown, steps) => {
    expect(await controlsAfter(steps)).toEqual({ before: false, after: shown });
  });

  it('drops what it waits for once it is gone', async () => {
    fakeClocks();
    const player = waitingPlayer();
    await player.render(FILE);
    fireEvent(player.video, new Event('loadstart'));
    cleanup();
    expect(vi.getTimerCount()).toBe(0);
  });
});
