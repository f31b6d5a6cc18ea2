import type { UseQueryResult } from '@tanstack/react-query';
import type { ReactNode } from 'react';
import { ErrorBox } from './ErrorBox';
import { SourceHealthNote } from './SourceHealthNote';

interface QueryViewProps<T> {
  query: UseQueryResult<T, Error>;
  /** Shown while nothing has arrived yet. */
  placeholder: ReactNode;
  errorClassName?: string;
  children: (data: T) => ReactNode;
}

/** The data once it is there (also while a refetch runs or after it failed), else the failure with a retry, else the placeholder. */
export function QueryView<T>({ query, placeholder, errorClassName, children }: QueryViewProps<T>) {
  if (query.data !== undefined) return children(query.data);
  if (query.isError) {
    return (
      <ErrorBox
        message={query.error.message}
        note={<SourceHealthNote error={query.error} />}
        onRetry={() => void query.refetch()}
        className={errorClassName}
      />
    );
  }
  return placeholder;
}
