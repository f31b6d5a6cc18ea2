import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { UpdateInfo } from '../../host/backend';
import { installFakeHost } from '../../host/testing';
import { UpdateBanner } from './UpdateBanner';
import { updateKeys } from './query';

afterEach(cleanup);

function showBanner(checkUpdate: () => Promise<UpdateInfo | null>, install = () => Promise.resolve()) {
  const host = installFakeHost({ checkUpdate: vi.fn(checkUpdate), downloadAndInstallUpdate: vi.fn(install) });
  const client = new QueryClient();
  render(
    <QueryClientProvider client={client}>
      <UpdateBanner />
    </QueryClientProvider>,
  );
  return { host, client };
}

const offer = () => Promise.resolve({ version: '0.5.0', notes: null, date: null });

describe('UpdateBanner', () => {
  it('announces an offer with its install button', async () => {
    showBanner(offer);
    expect((await screen.findByRole('status')).textContent).toContain('Sinelaya 0.5.0 sudah tersedia.');
    expect(screen.getByRole('button', { name: 'Perbarui' })).toBeTruthy();
  });

  it('carries the release notes beside the status line, not inside it', async () => {
    showBanner(() =>
      Promise.resolve({ version: '0.5.0', notes: '  Perbaikan kecil\nPemutar lebih cepat  ', date: null }),
    );
    const status = await screen.findByRole('status');
    const notes = screen.getByText('Catatan rilis').closest('details');
    expect(notes?.textContent).toBe('Catatan rilisPerbaikan kecil\nPemutar lebih cepat');
    expect(status.contains(notes ?? null)).toBe(false);
  });

  it.each([
    ['none', null],
    ['only spaces', ' \n '],
  ])('has no notes to open when the manifest carries %s', async (_, notes) => {
    showBanner(() => Promise.resolve({ version: '0.5.0', notes, date: null }));
    await screen.findByRole('status');
    expect(screen.queryByText('Catatan rilis')).toBeNull();
  });

  it.each([
    ['no newer version', () => Promise.resolve(null)],
    ['a failed check', () => Promise.reject('offline')],
  ])('stays hidden for %s, checked once without retry', async (_, check) => {
    const { host, client } = showBanner(check);
    await waitFor(() => expect(client.getQueryState(updateKeys.check())?.fetchStatus).toBe('idle'));
    expect(host.checkUpdate).toHaveBeenCalledTimes(1);
    expect(screen.queryByRole('status')).toBeNull();
  });

  it('is not checked again when the cache is invalidated', async () => {
    const { host, client } = showBanner(offer);
    await screen.findByRole('status');
    await act(() => client.invalidateQueries());
    expect(host.checkUpdate).toHaveBeenCalledTimes(1);
  });

  it('shows a failed installation beside the usable button and clears it on the next press', async () => {
    let fail: (reason: string) => void = () => {};
    showBanner(offer, () => new Promise((_, reject) => (fail = reject)));
    fireEvent.click(await screen.findByRole('button', { name: 'Perbarui' }));
    const busy = screen.getByRole('button', { name: 'Memasang…' }) as HTMLButtonElement;
    expect(busy.disabled).toBe(true);
    await act(async () => fail('download failed'));
    expect(screen.getByRole('alert').textContent).toBe('Gagal memperbarui. Coba lagi.');
    const again = screen.getByRole('button', { name: 'Perbarui' }) as HTMLButtonElement;
    expect(again.disabled).toBe(false);
    fireEvent.click(again);
    expect(screen.queryByRole('alert')).toBeNull();
  });

  it('points to the release page when this copy cannot replace itself, and says when opening it failed', async () => {
    const releasePage = 'https://example.test/rilis';
    const openUrl = vi.fn(() => Promise.reject(new Error('no handler')));
    installFakeHost({
      checkUpdate: () => Promise.resolve({ version: '0.5.0', notes: null, date: null, releasePage }),
      openUrl,
    });
    render(
      <QueryClientProvider client={new QueryClient()}>
        <UpdateBanner />
      </QueryClientProvider>,
    );
    expect((await screen.findByRole('status')).textContent).toContain('Sinelaya 0.5.0 sudah tersedia.');
    expect(screen.queryByRole('button', { name: 'Perbarui' })).toBeNull();
    fireEvent.click(screen.getByRole('button', { name: 'Buka halaman rilis' }));
    expect((await screen.findByRole('alert')).textContent).toBe('Gagal membuka halaman rilis. Coba lagi.');
    expect(openUrl).toHaveBeenCalledWith(releasePage);
  });

  it('stays dismissed after "Nanti" even when drawn again', async () => {
    showBanner(offer);
    fireEvent.click(await screen.findByRole('button', { name: 'Nanti' }));
    expect(screen.queryByRole('status')).toBeNull();
    cleanup();
    const { client } = showBanner(offer);
    await waitFor(() => expect(client.getQueryState(updateKeys.check())?.status).toBe('success'));
    expect(screen.queryByRole('status')).toBeNull();
  });
});
