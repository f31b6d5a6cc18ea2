import { act, cleanup, render, screen } from '@testing-library/react';
import { Suspense } from 'react';
import { afterEach, describe, expect, it } from 'vitest';
import { lazyPage } from './lazyPage';

function Page() {
  return <h1>Halaman</h1>;
}

/** An import that settles when the test says so, counting how often it was asked for. */
function heldImport() {
  const held: { calls: number; settle: (ok: boolean) => void } = { calls: 0, settle: () => undefined };
  const importModule = () => {
    held.calls += 1;
    return new Promise<{ Page: typeof Page }>((resolve, reject) => {
      held.settle = (ok) => (ok ? resolve({ Page }) : reject(new Error('chunk missing')));
    });
  };
  return { held, importModule };
}

const drawn = (Lazy: ReturnType<typeof lazyPage>) =>
  render(
    <Suspense fallback={<p>Memuat</p>}>
      <Lazy />
    </Suspense>,
  );

afterEach(cleanup);

describe('a page loaded on first use', () => {
  it('shows the placeholder until its code is there, then the page', async () => {
    const { held, importModule } = heldImport();
    drawn(lazyPage(importModule, 'Page'));
    expect(screen.getByText('Memuat')).toBeTruthy();
    await act(async () => held.settle(true));
    expect(await screen.findByRole('heading', { name: 'Halaman' })).toBeTruthy();
    expect(screen.queryByText('Memuat')).toBeNull();
  });

  it('draws at once, with no placeholder, once its code was fetched ahead', async () => {
    const { held, importModule } = heldImport();
    const Lazy = lazyPage(importModule, 'Page');
    const loading = Lazy.load();
    held.settle(true);
    await loading;
    drawn(Lazy);
    expect(screen.getByRole('heading', { name: 'Halaman' })).toBeTruthy();
    expect(held.calls).toBe(1);
  });

  it('asks for its code once however often it is loaded, and again after a failed fetch', async () => {
    const { held, importModule } = heldImport();
    const Lazy = lazyPage(importModule, 'Page');
    const first = Lazy.load();
    void Lazy.load();
    expect(held.calls).toBe(1);
    held.settle(false);
    await expect(first).rejects.toThrow('chunk missing');
    const second = Lazy.load();
    expect(held.calls).toBe(2);
    held.settle(true);
    await expect(second).resolves.toBe(Page);
  });
});
