import { execFileSync } from 'node:child_process';
import { expect } from 'vitest';
import { AnimeDetailPage } from '../page-models/anime-detail';
import { Shell } from '../page-models/shell';
import { StoredLibrary } from '../page-models/stored-library';
import type { AppWindow } from '../support/app-window';
import { html, type Standins } from '../standins';
import { REZERO_ID, rezeroWithNewEpisodes } from './rezero';

const dunstctl = (...args: string[]): string => execFileSync('dunstctl', args, { encoding: 'utf8', stdio: 'pipe' });

/** Lets the notification daemon show bubbles again, should a test stop while it holds them back. */
export function resumeBubbles(): void {
  dunstctl('set-paused', 'false');
}

/**
 * Makes Re:Zero a favourite with a new episode out, starts the app again with `restart`, and clicks
 * the release bubble it shows; resolves with the restarted window once it shows the title's page.
 */
export async function clickReleaseBubble(
  app: AppWindow,
  standins: Standins,
  restart: (app: AppWindow) => Promise<AppWindow>,
): Promise<AppWindow> {
  const favorite = { animeId: REZERO_ID, title: 'Re:Zero Season 3', addedAt: 1, seenEpisodeCount: 4 };
  await new StoredLibrary(app).pointAt(standins, { version: 1, favorites: [favorite] });
  standins.serve('otakudesu', `/anime/${REZERO_ID}/`, html(rezeroWithNewEpisodes(standins, [17])));
  // Held back until the click is due, so the bubble cannot time out on a slow machine first.
  dunstctl('close-all');
  dunstctl('set-paused', 'true');
  const restarted = await restart(app);
  await new StoredLibrary(restarted).waitForFirstFavourite({ notifiedEpisodeCount: 5 });
  await expect.poll(() => Number(dunstctl('count', 'waiting')), { timeout: 10_000 }).toBe(1);
  resumeBubbles();
  await expect.poll(() => Number(dunstctl('count', 'displayed')), { timeout: 10_000 }).toBe(1);
  const shell = new Shell(restarted);
  expect(await shell.path()).toBe('/');

  // What a click on the bubble does: the daemon invokes the notification's default action.
  dunstctl('action', '0');
  await shell.waitForPath(`/anime/${REZERO_ID}`);
  await new AnimeDetailPage(restarted).waitForTitle('Re:Zero');
  return restarted;
}
