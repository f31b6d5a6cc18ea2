import { act, cleanup, render } from '@testing-library/react';
import { MemoryRouter } from 'react-router-dom';
import { afterEach, describe, expect, it } from 'vitest';
import { present } from '../../adapters/testing/present';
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

  it('starts loading an early address before the page renders it, and is not given it again', async () => {
    const player = waitingPlayer();
    expect(player.video.hidden).toBe(true);
    await player.arrive(FILE);
    expect(player.video.getAttribute('src')).toBe(FILE);
    expect(player.video.hidden).toBe(false);
    await player.render(FILE);
    expect(player.given).toEqual([FILE]);
  });

  it('is given the address once when the page renders it before the early answer comes', async () => {
    const player = waitingPlayer();
    await player.render(FILE);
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
