import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen, waitFor, within } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { HostBackend, UpdateInfo } from '../../host/backend';
import { getLibrary } from '../../library';
import { installFakeHost } from '../../host/testing';
import { freshLibraryEachTest } from '../../library/testing/store-probe';
import { SettingsPage } from './SettingsPage';

afterEach(cleanup);

const watched = (animeId: string) => ({
  animeId,
  animeTitle: animeId.toUpperCase(),
  posterUrl: null,
  episodeId: `${animeId}-1`,
  episodeTitle: 'Episode 1',
  watchedAt: 10,
});
const favorite = (animeId: string) => ({
  animeId,
  title: animeId.toUpperCase(),
  posterUrl: null,
  addedAt: 10,
  seenEpisodeCount: null,
  notifiedEpisodeCount: null,
});

freshLibraryEachTest({ history: [watched('a')], favorites: [favorite('a')] });

const noUpdate = { checkUpdate: (): Promise<UpdateInfo | null> => Promise.resolve(null) };

function showPage(host: Partial<HostBackend>) {
  const installed = installFakeHost({ ...noUpdate, ...host });
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <SettingsPage />
    </QueryClientProvider>,
  );
  return installed;
}

const backupPanel = () => screen.getByRole('region', { name: 'Backup data' });
const button = (name: string) => within(backupPanel()).getByRole('button', { name }) as HTMLButtonElement;
const fileHost = (text: string, path: string | null = '/home/u/backup.json') => ({
  openDialog: () => Promise.resolve(path),
  readFile: () => Promise.resolve(new TextEncoder().encode(text)),
});

describe('SettingsPage quality choice', () => {
  it('checks only the stored quality and stores the pressed one', () => {
    showPage({});
    const checked = () => screen.getAllByRole('radio', { checked: true }).map((radio) => radio.textContent);
    expect(checked()).toEqual(['Otomatis (tertinggi)']);
    fireEvent.click(screen.getByRole('radio', { name: '480p' }));
    expect(checked()).toEqual(['480p']);
    expect(getLibrary().preferredQuality).toBe(480);
  });

  it('is one Tab stop whose arrow keys move the choice, round at either end', () => {
    showPage({});
    const radios = () => screen.getAllByRole('radio');
    const tabStops = () => radios().filter((radio) => radio.tabIndex === 0);
    expect(tabStops().map((radio) => radio.textContent)).toEqual(['Otomatis (tertinggi)']);
    for (const [key, quality] of [
      ['ArrowRight', 720],
      ['ArrowDown', 480],
      ['End', 360],
      ['ArrowRight', null],
      ['ArrowLeft', 360],
    ] as const) {
      fireEvent.keyDown(tabStops()[0] ?? document.body, { key });
      expect(getLibrary().preferredQuality).toBe(quality);
      expect(tabStops()).toEqual([document.activeElement]);
      expect(document.activeElement?.getAttribute('aria-checked')).toBe('true');
    }
  });
});

describe('SettingsPage backup', () => {
  it('reports where the export was written', async () => {
    const writeTextFile = vi.fn(() => Promise.resolve());
    showPage({ saveDialog: () => Promise.resolve('/home/u/backup.json'), writeTextFile });
    fireEvent.click(button('Ekspor backup'));
    expect(button('Ekspor backup').disabled).toBe(true);
    expect(button('Impor backup').disabled).toBe(true);
    expect((await screen.findByRole('status')).textContent).toBe('Backup tersimpan di /home/u/backup.json');
    expect(writeTextFile).toHaveBeenCalledWith('/home/u/backup.json', expect.stringContaining('"animeId": "a"'));
  });

  it('leaves no message and re-enables both buttons when the save dialog is cancelled', async () => {
    showPage({ saveDialog: () => Promise.resolve(null) });
    fireEvent.click(button('Ekspor backup'));
    await waitFor(() => expect(button('Ekspor backup').disabled).toBe(false));
    expect(button('Impor backup').disabled).toBe(false);
    expect(within(backupPanel()).queryByRole('status')).toBeNull();
    expect(within(backupPanel()).queryByRole('alert')).toBeNull();
  });

  it('shows the generic sentence for a failure the host reports as plain text', async () => {
    showPage({ saveDialog: () => Promise.resolve('/ro/backup.json'), writeTextFile: () => Promise.reject('EACCES') });
    fireEvent.click(button('Ekspor backup'));
    expect((await screen.findByRole('alert')).textContent).toBe('Terjadi kesalahan saat memproses file.');
  });

  it('reports the file counts of an import while the count line shows the merged totals', async () => {
    const record = {
      version: 1,
      history: [watched('b'), watched('c'), watched('a')],
      favorites: [favorite('b'), favorite('c')],
    };
    showPage(fileHost(JSON.stringify(record)));
    expect(within(backupPanel()).getByText(/^Saat ini:/).textContent).toBe('Saat ini: 1 anime di riwayat, 1 favorit.');
    fireEvent.click(button('Impor backup'));
    expect((await screen.findByRole('status')).textContent).toBe('Backup digabung: 3 riwayat dan 2 favorit dari file.');
    expect(within(backupPanel()).getByText(/^Saat ini:/).textContent).toBe('Saat ini: 3 anime di riwayat, 3 favorit.');
  });

  it('counts the manga of the file and of the library once there are any', async () => {
    const reading = [
      { mangaId: 'm', title: 'M', posterUrl: null, chapterId: 'm-1', chapterTitle: 'Chapter 1', readAt: 9, page: 0 },
    ];
    showPage(fileHost(JSON.stringify({ version: 1, reading })));
    fireEvent.click(button('Impor backup'));
    expect((await screen.findByRole('status')).textContent).toBe(
      'Backup digabung: 0 riwayat dan 0 favorit dari file. Komik: 1 riwayat dan 0 favorit.',
    );
    expect(within(backupPanel()).getByText(/^Saat ini:/).textContent).toBe(
      'Saat ini: 1 anime di riwayat, 1 favorit. Komik: 1 di riwayat, 0 favorit.',
    );
  });

  it('shows the invalid-file sentence in the danger colour, changes nothing, and clears it on the next action', async () => {
    showPage({ ...fileHost('bukan json'), saveDialog: () => Promise.resolve(null) });
    const before = getLibrary();
    fireEvent.click(button('Impor backup'));
    const alert = await screen.findByRole('alert');
    expect(alert.textContent).toBe('File ini bukan backup Sinelaya yang valid.');
    expect(alert.className).toContain('settings-message--error');
    expect(getLibrary()).toBe(before);
    fireEvent.click(button('Ekspor backup'));
    expect(screen.queryByRole('alert')).toBeNull();
  });
});

describe('SettingsPage panels', () => {
  it.each([
    ['without', null, ['Kualitas video', 'Pemutaran', 'Backup data', 'Pembaruan', 'Status sumber']],
    [
      'with',
      'https://saweria.test/sinelaya',
      ['Kualitas video', 'Pemutaran', 'Backup data', 'Pembaruan', 'Dukung Sinelaya', 'Status sumber'],
    ],
  ])('%s a donation address', (_, address, panels) => {
    if (address) localStorage.setItem('nontaru:donate-url', address);
    const host = showPage({ openUrl: vi.fn(() => Promise.reject('no handler')) });
    expect(screen.getAllByRole('region').map((panel) => panel.getAttribute('aria-labelledby'))).toHaveLength(
      panels.length,
    );
    expect(screen.getAllByRole('heading', { level: 2 }).map((heading) => heading.textContent)).toEqual(panels);
    if (address) {
      fireEvent.click(screen.getByRole('button', { name: 'Traktir di Saweria' }));
      expect(host.openUrl).toHaveBeenCalledWith(address);
    }
  });
});

describe('SettingsPage next episode on its own', () => {
  it('is on at first, and turning it off keeps the choice under its own key, outside the library', () => {
    showPage({});
    const toggle = screen.getByRole('checkbox', { name: 'Putar otomatis episode berikutnya' }) as HTMLInputElement;
    expect(toggle.checked).toBe(true);
    const before = JSON.stringify(getLibrary());
    fireEvent.click(toggle);
    expect(toggle.checked).toBe(false);
    expect(localStorage.getItem('nontaru:autoplay-next')).toBe('off');
    expect(JSON.stringify(getLibrary())).toBe(before);
    fireEvent.click(toggle);
    expect(localStorage.getItem('nontaru:autoplay-next')).toBe('on');
  });
});

describe('SettingsPage update check', () => {
  const status = () => within(screen.getByRole('region', { name: 'Pembaruan' }));

  it.each([
    ['a failed check', () => Promise.reject('offline'), 'Tidak bisa mengecek pembaruan. Periksa koneksi internet.'],
    ['no newer version', () => Promise.resolve(null), 'Sudah versi terbaru.'],
    ['an offer', () => Promise.resolve({ version: '0.5.0', notes: null, date: null }), 'Versi 0.5.0 tersedia.'],
  ])('shows %s beside the button', async (_, checkUpdate, text) => {
    showPage({ checkUpdate });
    expect(await status().findByText(text)).toBeTruthy();
  });

  it('offers the release page, opened with the URL opener, when this copy cannot replace itself', async () => {
    const releasePage = 'https://example.test/rilis';
    const host = showPage({
      checkUpdate: () => Promise.resolve({ version: '0.5.0', notes: null, date: null, releasePage }),
      openUrl: vi.fn(() => Promise.resolve()),
      downloadAndInstallUpdate: vi.fn(() => Promise.resolve()),
    });
    expect(await status().findByText(/terpasang lewat paket sistem/)).toBeTruthy();
    expect(status().queryByRole('button', { name: 'Perbarui' })).toBeNull();
    fireEvent.click(status().getByRole('button', { name: 'Buka halaman rilis' }));
    await waitFor(() => expect(host.openUrl).toHaveBeenCalledWith(releasePage));
    expect(host.downloadAndInstallUpdate).not.toHaveBeenCalled();
  });

  it('hides the status and reads "Mengecek…" while checking again', async () => {
    let answer: (info: UpdateInfo | null) => void = () => {};
    const checkUpdate = vi
      .fn<() => Promise<UpdateInfo | null>>()
      .mockResolvedValueOnce(null)
      .mockImplementationOnce(() => new Promise((resolve) => (answer = resolve)));
    showPage({ checkUpdate });
    await status().findByText('Sudah versi terbaru.');
    fireEvent.click(status().getByRole('button', { name: 'Cek pembaruan' }));
    const checking = (await status().findByRole('button', { name: 'Mengecek…' })) as HTMLButtonElement;
    expect(checking.disabled).toBe(true);
    expect(status().queryByText('Sudah versi terbaru.')).toBeNull();
    await act(async () => answer({ version: '0.5.0', notes: null, date: null }));
    expect(await status().findByText('Versi 0.5.0 tersedia.')).toBeTruthy();
    expect(status().getByRole('button', { name: 'Perbarui' })).toBeTruthy();
  });
});
