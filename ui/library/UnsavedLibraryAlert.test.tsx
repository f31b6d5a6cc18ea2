import { act, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import { setPreferredQuality } from './anime';
import { freshLibraryEachTest } from './testing/store-probe';
import { UnsavedLibraryAlert } from './UnsavedLibraryAlert';

freshLibraryEachTest();

describe('UnsavedLibraryAlert', () => {
  it('appears while storage refuses the library and goes once a write succeeds', () => {
    render(<UnsavedLibraryAlert />);
    expect(screen.queryByRole('alert')).toBeNull();
    const refusing = vi.spyOn(Storage.prototype, 'setItem').mockImplementation(() => {
      throw new DOMException('full', 'QuotaExceededError');
    });
    act(() => setPreferredQuality(720));
    expect(screen.getByRole('alert').textContent).toMatch(/^Penyimpanan perangkat penuh/);
    refusing.mockRestore();
    act(() => setPreferredQuality(480));
    expect(screen.queryByRole('alert')).toBeNull();
  });
});
