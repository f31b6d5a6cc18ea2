import { execFileSync, spawn, type ChildProcess } from 'node:child_process';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { AppWindow } from '../support/app-window';
import { callBridge } from './bridge-call';

/** Watches the session bus for notifications shown through the desktop's notification server. */
class NotifyWatch {
  private seen = '';
  private waiters: { text: string; done: () => void }[] = [];
  private constructor(private readonly monitor: ChildProcess) {
    monitor.stdout?.on('data', (data: Buffer) => {
      this.seen += data.toString();
      this.waiters = this.waiters.filter((waiter) => {
        if (!this.seen.includes(waiter.text)) return true;
        waiter.done();
        return false;
      });
    });
  }

  static async start(): Promise<NotifyWatch> {
    const monitor = spawn('dbus-monitor', ['--session', "interface='org.freedesktop.Notifications',member='Notify'"]);
    const watch = new NotifyWatch(monitor);
    await new Promise((done) => monitor.stdout?.once('data', done));
    return watch;
  }

  /** Resolves once a notification carrying `text` went to the server. */
  shown(text: string): Promise<void> {
    if (this.seen.includes(text)) return Promise.resolve();
    return new Promise((done) => this.waiters.push({ text, done }));
  }

  contains(text: string): boolean {
    return this.seen.includes(text);
  }

  stop(): void {
    this.monitor.kill();
  }
}

describe('notifications through the desktop notification server', () => {
  let app: AppWindow;
  let watch: NotifyWatch;

  beforeAll(async () => {
    // The bus starts the server (dunst) on demand; it needs to know the virtual display.
    execFileSync('dbus-update-activation-environment', ['DISPLAY', 'XAUTHORITY']);
    watch = await NotifyWatch.start();
    app = await AppWindow.launch();
  });
  afterAll(async () => {
    watch.stop();
    await app.close();
  });

  it('shows the notification of the host command, with or without a path', async () => {
    for (const path of [undefined, null, '/anime/one-piece']) {
      const title = `Episode baru ${String(path)}`;
      const answer = await callBridge(app, 'show_notification', { title, body: 'One Piece episode 1100', path });
      expect(answer).toEqual({ ok: true, value: null });
      await watch.shown(title);
    }
    expect(await callBridge(app, 'show_notification', { body: 'tanpa judul' })).toMatchObject({ ok: false });
    expect(watch.contains('tanpa judul')).toBe(false);
  });

  it('gives the page a Notification that reads "granted" and shows what it constructs', async () => {
    expect(await callBridge(app, 'notification.permission_state')).toEqual({ ok: true, value: 'granted' });
    await app.waitFor('Notification.permission === "granted"');
    expect(
      await app.execute<string>(`
        try { Notification.permission = 'denied'; return 'assigned'; } catch (error) { return error.message; }
      `),
    ).toBe('Readonly property');
    expect(await app.executeAsync<string>('Notification.requestPermission().then(arguments[0])')).toBe('granted');
    await app.execute('new Notification("Dari halaman", { body: "Bab baru tersedia" })');
    await watch.shown('Bab baru tersedia');
  });
});
