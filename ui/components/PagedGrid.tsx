import type { UseQueryResult } from '@tanstack/react-query';
import { ChevronLeft, ChevronRight, SearchX } from 'lucide-react';
import { useEffect, useRef, type ReactNode } from 'react';
import type { PagedList } from '../adapters/common';
import { EmptyState } from './EmptyState';
import { GridSkeleton } from './GridSkeleton';
import { QueryView } from './QueryView';

interface PagedGridProps<T extends { id: string }> {
  query: UseQueryResult<PagedList<T>, Error>;
  page: number;
  onPageChange: (page: number) => void;
  renderItem: (item: T) => ReactNode;
  emptyTitle?: string;
}

export function PagedGrid<T extends { id: string }>({
  query,
  page,
  onPageChange,
  renderItem,
  emptyTitle = 'Tidak ada anime yang ditemukan.',
}: PagedGridProps<T>) {
  const top = useRef<HTMLDivElement>(null);
  const lastPage = useRef(page);
  useEffect(() => {
    if (lastPage.current === page) return;
    lastPage.current = page;
    top.current?.scrollIntoView({ behavior: 'smooth', block: 'start' });
  }, [page]);

  const grid = ({ items, pagination }: PagedList<T>): ReactNode => {
    if (items.length === 0) return <EmptyState icon={SearchX} title={emptyTitle} className="mt-24" />;
    return (
      <>
        <div className="poster-grid mt-24 paged-grid__items" aria-busy={query.isFetching}>
          {items.map((item) => (
            <div key={item.id}>{renderItem(item)}</div>
          ))}
        </div>
        {pagination ? (
          <nav aria-label="Paginasi" className="paged-grid__nav">
            <button
              type="button"
              className="btn btn-secondary"
              disabled={!pagination.hasPrevPage}
              onClick={() => onPageChange(page - 1)}
            >
              <ChevronLeft size={18} aria-hidden="true" /> Sebelumnya
            </button>
            <span className="paged-grid__position">
              Halaman {pagination.currentPage}
              {pagination.totalPages !== null ? ` dari ${pagination.totalPages}` : ''}
            </span>
            <button
              type="button"
              className="btn btn-secondary"
              disabled={!pagination.hasNextPage}
              onClick={() => onPageChange(page + 1)}
            >
              Berikutnya <ChevronRight size={18} aria-hidden="true" />
            </button>
          </nav>
        ) : null}
      </>
    );
  };
  return (
    <div ref={top} className="paged-grid">
      <QueryView query={query} placeholder={<GridSkeleton />}>
        {grid}
      </QueryView>
    </div>
  );
}
