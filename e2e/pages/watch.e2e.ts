import { existsSync, readdirSync } from 'node:fs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { decodePng, litShare, whiteShare } from '../support/png';
import { BRIDGE_BAIT_PATH, HOSTILE_MIRROR, VIDEO_SECONDS, startStandins, type Standins } from '../standins';
import { MoviePage } from '../page-models/movie';
import { ANIME, EPISODE, NEXT_EPISODE, WatchPage } from '../page-models/watch';

// Real playback in the real window: WebKitGTK decodes the stand-in's H.264/AAC file through GStreamer.

// Without a GPU (no render node, no NVIDIA device) the window draws without compositing outside full screen.
const NO_GPU =
  !existsSync('/dev/nvidiactl') &&
  !(existsSync('/dev/dri') && readdirSync('/dev/dri').some((name) => name.startsWith('renderD')));
const DRAWN = NO_GPU ? 'never' : 'allowed';

let standins: Standins;
let app: AppWindow;
let page: WatchPage;

beforeAll(async () => {
  // The shipped interface knows Filedon by its real name.
  standins = await startStandins({ filedonName: 'filedon.co' });
  app = await AppWindow.launch({ acceptStandinCertificates: true });
  page = new WatchPage(app);
  await page.prepare(standins, { version: 1, preferredQuality: 480 });
}, 60_000);

afterAll(async () => {
  await app?.close();
  await standins?.close();
});

describe('the watch page opening a direct video', () => {
  it('marks the episode watched on opening and plays the preferred quality', async () => {
    await page.open();
    await page.library.waitForWatched(EPISODE);
    const library = await page.watching();
    expect(library.history[0]).toMatchObject({ animeId: ANIME, episodeId: EPISODE, episodeTitle: 'Episode 15' });

    await page.waitForPlaying();
    expect(await page.video<string>('v.currentSrc')).toContain('/video/480p-1.mp4');
    expect(await page.chosenServer()).toBe('filedon');
    // Wide enough for the side column.
    await page.shell.resize(1400, 860);
    const wide = decodePng(await app.screenshot('watch-wide'));
    // The playing picture keeps the box's rounded corners: the page's ground shows at the very corner.
    const box = await page
      .playerBox()
      .evaluate<{ x: number; y: number }>(
        'const box = element.getBoundingClientRect(); return { x: box.left, y: box.top };',
      );
    expect(wide.rgb(Math.round(box.x) + 1, Math.round(box.y) + 1)).toEqual([13, 17, 23]);
    await page.shell.resize(500, 900);
    await app.screenshot('watch-narrow');
    await page.shell.resize(1100, 700);
  }, 120_000);

  it('makes the video element while the server resolves, and that same element plays', async () => {
    // Filedon's player page is the last step of resolving the stream; held, the stream stays pending.
    standins.sites.filedon.hold();
    try {
      await page.open();
      await page.waitForVideo();
      expect(
        await page.video(
          '({ hidden: v.hidden, src: v.getAttribute("src"), controls: v.controls, box: v.parentElement.textContent })',
        ),
      ).toEqual({ hidden: true, src: null, controls: false, box: 'Memuat server filedon…' });
      // The last video's host is connected to before this one's address is known.
      expect(await page.preconnected()).toEqual([`${standins.origins.filedonFiles}/`]);
      // Until it has an address the element leaves the keys to the page: Space presses the focused chip.
      await page.serverChip('720p', 'mega').focus();
      await app.pressKeys(' ');
      await page.waitForFrame();
      await page.chooseServer('480p', 'filedon');
      await page.waitForVideo('v.hidden');
      await page.video('(v.madeWhileResolving = true, null)');
    } finally {
      standins.sites.filedon.release();
    }
    await page.waitForPlaying();
    // The native controls come once the first frame is up.
    await page.waitForVideo('v.controls');
    expect(await page.video('({ same: v.madeWhileResolving === true, hidden: v.hidden })')).toEqual({
      same: true,
      hidden: false,
    });
  }, 60_000);
});

describe('the watch page keeping the place', () => {
  it('saves the position while playing and on pause, and resumes there after a restart', async () => {
    await page.library.waitForSavedPlace(EPISODE);
    const first = await page.progress();
    // The next periodic save comes about 5 s later, further on.
    await page.library.waitForSaveAfter(EPISODE, first?.updatedAt ?? 0, 9_000);
    const second = await page.progress();
    expect(second?.position).toBeGreaterThan(first?.position ?? 0);
    expect(second?.duration).toBeCloseTo(VIDEO_SECONDS, 0);

    await page.video('(v.currentTime = 20, null)');
    await page.waitForTime(20);
    await app.pressKeys('k');
    await page.waitForPaused();
    const paused = await page.video<number>('v.currentTime');
    await page.library.waitForPosition(EPISODE, paused);

    app = await app.restart({ acceptStandinCertificates: true });
    page = new WatchPage(app);
    await page.open();
    await page.waitForVideo('v.readyState >= 1');
    const resumed = await page.video<number>('v.currentTime');
    expect(resumed).toBeGreaterThanOrEqual(paused - 0.5);
    expect(resumed).toBeLessThan(paused + 5);
  }, 120_000);
});

describe('the watch page answering keys and the end of the video', () => {
  it('answers the keyboard: seeking, mute and full screen in and out', async () => {
    await page.waitForPlaying();
    const before = await page.video<number>('v.currentTime');
    await app.pressKeys('l');
    expect(await page.video<number>('v.currentTime')).toBeGreaterThanOrEqual(before + 9);
    await app.pressKeys('m');
    expect(await page.video<boolean>('v.muted')).toBe(true);
    expect(await page.shell.acceleration()).toBe(DRAWN);
    await app.pressKeys('f');
    await page.waitForFullScreen('video');
    // Full screen composites even where the window otherwise does not: a frame is presented through
    // compositing (a callback that never comes without it), and the picture fills the screen.
    expect(await page.framePresented()).toBe(true);
    expect(litShare(await app.screenshot('watch-full-screen'))).toBeGreaterThan(0.5);
    await app.pressKeys('\uE00C');
    await page.waitForFullScreen(null);
    // Out of full screen the window draws as before, as the next page sees it.
    await app.reload();
    await page.waitForPlaying();
    expect(await page.shell.acceleration()).toBe(DRAWN);
  });

  it('stays on the episode when "Batal" stops the countdown', async () => {
    await page.video(`(v.currentTime = v.duration - 1.5, v.play(), null)`);
    await page.countdown().waitFor({ timeoutMs: 10_000 });
    await page.countdown().getByRole('button', { name: 'Batal', exact: true }).click();
    await page.countdown().waitFor({ state: 'detached' });
    // Past the moment the countdown would have opened the next episode.
    await new Promise((done) => setTimeout(done, 6000));
    expect(await app.url()).toBe(`app://localhost/watch/${EPISODE}`);
  });

  it('counts down when the video ends and opens the next episode, which plays by itself', async () => {
    await page.video(`(v.currentTime = v.duration - 1.5, v.play(), null)`);
    await page.countdown().waitFor({ timeoutMs: 10_000 });
    expect(await page.countdown().text()).toContain('Episode berikutnya dalam 5 detik');
    expect(await page.countdown().getByRole('link', { name: 'Putar sekarang' }).count()).toBe(1);
    await page.shell.waitForPath(`/watch/${NEXT_EPISODE}`, 20_000);
    const ended = await page.progress(EPISODE);
    expect(ended?.position).toBeCloseTo(VIDEO_SECONDS, 0);
    await page.waitForPlaying();
    expect(await page.video<number>('v.currentTime')).toBeLessThan(VIDEO_SECONDS / 2);
  }, 60_000);
});

describe('the watch page entering', () => {
  // Without compositing each frame of a moving page is painted again on the page's main thread,
  // which the video's load waits on; a window that composites moves them off that thread.
  it('enters and waits without motion where the window draws without compositing, with it where it composites', async () => {
    const composited = await AppWindow.launch({
      acceptStandinCertificates: true,
      env: { WEBKIT_DISABLE_COMPOSITING_MODE: '0' },
    });
    try {
      const cases = [
        { window: app, moving: !NO_GPU },
        { window: composited, moving: true },
      ];
      for (const { window, moving } of cases) {
        const watch = new WatchPage(window);
        await watch.prepare(standins);
        await watch.shell.open('/history');
        await watch.shell.openFromHost(`/watch/${EPISODE}`);
        expect(await watch.shell.motion()).toEqual(moving ? ['page-from-right', 'skeleton-pulse'] : ['none', 'none']);
      }
    } finally {
      await composited.close();
    }
  }, 60_000);
});

describe('the watch page with framed and failing servers', () => {
  it('plays a framed server inside its sandbox', async () => {
    await page.open();
    await page.chooseServer('720p', 'mega');
    await page.waitForFrame();
    const frame = await page.frame().evaluate<{
      sandbox: string;
      allow: string;
      title: string;
    }>('return { sandbox: element.getAttribute("sandbox"), allow: element.allow, title: element.title };');
    expect(frame.sandbox).toBe('allow-scripts allow-same-origin allow-presentation allow-forms');
    expect(frame.allow).toBe('autoplay; fullscreen; encrypted-media; picture-in-picture');
    expect(frame.title).toMatch(/^Pemutar Re:Zero/);
    await page.waitForFramePlaying();
    // The frame's own full-screen button works because the frame allows it.
    await page.clickInFrame('Layar penuh');
    await page.waitForFullScreen('frame');
    await app.pressKeys('\uE00C');
    await page.waitForFullScreen(null);
  }, 120_000);

  it('keeps a hostile player page away from the window, new windows and the bridge', async () => {
    await page.chooseServer('360p', 'mega');
    await page.waitForFramePlayer(`/player/${HOSTILE_MIRROR}/`);
    await page.waitForHostileAttempts(5);
    // Time for anything that got through to reach the stand-in.
    await new Promise((done) => setTimeout(done, 1500));
    expect(await app.url()).toBe(`app://localhost/watch/${EPISODE}`);
    expect(await app.windowHandles()).toHaveLength(1);
    expect(standins.sites.otakudesu.log.filter((line) => line.includes(BRIDGE_BAIT_PATH))).toEqual([]);
  });

  it('passes over a file that answers 404, a player host that never answers and a video that stalls, resuming where it stopped', async () => {
    await page.prepare(standins, { version: 1, preferredQuality: 720 });
    // In order from 720p: filedon (its file answers 404), mega (its page never comes), otakuplay (its
    // file stalls), then filedon 480p, whose file plays.
    standins.fail('filedon', '/video/720p-3', 404);
    standins.slow('otakudesu', '/player/720p-2/', 120_000);
    standins.playFromFiledon('720p-4');
    standins.stallVideo('720p-4', 5);
    // The stand-in's picture has white bars of its own; a white box would be white throughout.
    const noWhite = async (name: string, most = 0.5) => {
      const box = await page.playerBoxPixels();
      expect(whiteShare(await app.screenshot(name), box), name).toBeLessThan(most);
    };
    try {
      await page.open();
      expect(await page.waitForSwitch('filedon 720p', 20_000)).toBe('mega 720p');
      await page.waitForFrame();
      await noWhite('watch-failover-frame-waiting', 0.01);
      expect(await page.playerBox().text()).toContain('Memuat pemutar…');
      expect(await page.waitForSwitch('mega 720p', 25_000)).toBe('otakuplay 720p');
      await page.waitForVideo('v.currentSrc.endsWith("/video/720p-4.mp4") && v.currentTime > 0.5', 20_000);
      await page.video('(v.addEventListener("timeupdate", () => { window.stalledAt = v.currentTime; }), null)');
      await noWhite('watch-failover-stalling');
      expect(await page.waitForSwitch('otakuplay 720p', 25_000)).toBe('filedon 480p');
      await page.waitForVideo(
        '!v.currentSrc.endsWith("/video/720p-4.mp4") && v.readyState >= 1 && v.currentTime > 0',
        20_000,
      );
      const stalledAt = await app.execute<number>('return window.stalledAt;');
      expect(stalledAt).toBeGreaterThan(3);
      const resumed = await page.video<number>('v.currentTime');
      expect(Math.abs(resumed - stalledAt)).toBeLessThan(2);
      await page.waitForPlaying();
      expect(await page.chosenServer()).toBe('filedon');
      expect(await page.video<string>('v.currentSrc')).toContain('/video/480p-1.mp4');
      await noWhite('watch-failover-playing');
    } finally {
      standins.restore();
    }
  }, 120_000);

  it('says "Semua server gagal." once every player failed, and "Coba lagi" starts over', async () => {
    await page.prepare(standins, { version: 1, preferredQuality: 720 });
    // Every mirror a Filedon file that answers 404, and the second source without the episode.
    for (const quality of ['360p', '480p', '720p']) {
      for (const index of [0, 1, 2, 3, 4]) standins.playFromFiledon(`${quality}-${index}`);
    }
    standins.fail('filedon', '/video/');
    standins.fail('oploverz', '/');
    try {
      await page.open();
      await page.failure().waitFor({ timeoutMs: 60_000 });
      expect(await page.failure().text()).toContain('Semua server gagal.');
      standins.restore();
      await page.retryWith('Coba lagi');
      await page.waitForPlaying();
      expect(await page.chosenServer()).toBe('filedon');
    } finally {
      standins.restore();
    }
  }, 120_000);
});

describe('the second source', () => {
  it('plays the episode from oploverz at the preferred quality when asked, and says so', async () => {
    // The live-shaped site names its players only in its start-up data; its 720p player is the stand-in's own.
    await page.prepare(standins, { version: 1, preferredQuality: 720 });
    await page.open();
    // The chip comes once the anime's details name the title to look for.
    await page.useSecondSource();
    expect(await page.secondSourceCaption()).toBe(
      'Diputar dari oploverz: Re:Zero kara Hajimeru Isekai Seikatsu Season 3 Episode 15',
    );
    const chips = await page.secondSourceChips();
    expect(chips.map((chip) => chip.label)).toEqual(['blogger.com 480p', '127.0.0.1 720p', 'filedon.co 1080p']);
    expect(chips.filter((chip) => chip.pressed === 'true').map((chip) => chip.label)).toEqual(['127.0.0.1 720p']);
    expect(await page.frameAddress()).toBe(`${standins.origins.oploverz}/e/rz15-720`);
    await page.waitForFramePlaying();
  }, 120_000);
});

describe('the movie page', () => {
  it('starts the movie, records it as "Movie" and offers "Tonton lagi" on the next visit', async () => {
    await page.prepare(standins, { version: 1, preferredQuality: 720 });
    const movie = new MoviePage(app);
    await movie.open('kimi-no-na-wa');
    await movie.waitForPoster();
    await app.screenshot('movie-wide');
    // Read from the live-shaped page's "Label: Value" rows.
    expect(await movie.studio()).toBe('CoMix Wave Films');
    await movie.start();
    // The preferred 720p starts: Filedon's page gives the direct file.
    await page.waitForPlaying();
    expect(await page.video<string>('v.currentSrc')).toContain('/video/KnNw720.mp4');
    expect(await movie.chosenServer()).toBe('filedon.co 720p');
    expect(await movie.serverNames()).toEqual(['127.0.0.1 480p', 'filedon.co 720p', 'blogger.com 1080p']);
    const library = await page.watching();
    expect(library.history[0]).toMatchObject({
      animeId: 'oploverz:kimi-no-na-wa',
      episodeId: 'oploverz:kimi-no-na-wa',
      episodeTitle: 'Movie',
    });
    expect(library.watchedEpisodeIds).toContain('oploverz:kimi-no-na-wa');
    await app.screenshot('movie-playing-wide');
    await page.shell.resize(500, 900);
    await app.screenshot('movie-playing-narrow');
    await page.shell.resize(1100, 700);

    await movie.open('kimi-no-na-wa');
    await movie.waitForWatchAgain();
  }, 120_000);
});

// Every H.264 decoder GStreamer may have here, ranked out of use so none is picked for playback.
const H264_DECODERS = [
  'avdec_h264',
  'openh264dec',
  'vah264dec',
  'vaapih264dec',
  'v4l2h264dec',
  'v4l2slh264dec',
  'nvh264dec',
  'nvh264sldec',
  'msdkh264dec',
  'qsvh264dec',
];

describe('a system without an H.264 decoder', () => {
  it('keeps the sentence and adds the line about the missing video component', async () => {
    const bare = await AppWindow.launch({
      acceptStandinCertificates: true,
      env: { GST_PLUGIN_FEATURE_RANK: H264_DECODERS.map((name) => `${name}:NONE`).join(',') },
    });
    try {
      expect(
        await bare.execute<string>(
          `return document.createElement("video").canPlayType('video/mp4; codecs="avc1.42E01E"')`,
        ),
      ).toBe('');
      const barePage = new WatchPage(bare);
      await barePage.prepare(standins, { version: 1, preferredQuality: 480 });
      await barePage.open();
      // The direct file cannot play here: the page moves on to the next player and says why.
      await barePage.noticeHint().waitFor({ timeoutMs: 30_000 });
      expect(await barePage.notice().text()).toMatch(/^Server filedon 480p tidak bisa diputar, pindah ke \w+ 480p\.$/);
      expect(await barePage.noticeHint().text()).toBe(
        'Sistem ini belum punya komponen pemutar video (GStreamer: gstreamer1.0-libav, plugins-good, plugins-bad).',
      );
      await bare.screenshot('watch-missing-decoder');
    } finally {
      await bare.close();
    }
  }, 120_000);
});
